// What occupies a grid cell and can be hit: blocks, placed things and characters.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core { class IInteractable; }

namespace Tolvarin::Core::Worlds {

class BlockModel;

class IHittableItem {
public:
    virtual ~IHittableItem() = default;
    virtual int ItemId() const = 0;
    virtual int TotalHealth() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual void Hit(Players::IDudePlayer* player, int damage, float pickupRadius) = 0;
    virtual void ResetHealth() = 0;
    // The cells a multi-cell occupant fills; empty for a block.
    virtual std::vector<glm::ivec3> GetGridPositions() const = 0;
    virtual bool IsBlock(BlockModel*& block) = 0;
    virtual bool IsInteractable(IInteractable*& interactable) = 0;
};

}  // namespace Tolvarin::Core::Worlds
