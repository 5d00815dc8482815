// A placed thing as the world's cells see it: the thing's definition, the cells it
// fills, its scene object and the health left while it is being dug.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Tolvarin::Core::Items { class ThingItemData; }

namespace Tolvarin::Core::Worlds {

class ThingModel final : public IHittableItem {
public:
    ThingModel(const Items::ThingItemData& data, glm::ivec3 cell, glm::quat rotation, Engine::GameObject* thing);

    // Raised once, when hits bring its health to 0 (the world then frees its cells).
    std::function<void(ThingModel&)> OnThingDestroy;

    const Items::ThingItemData& Data() const { return *_data; }
    glm::ivec3 GridPosition() const { return _cell; }
    glm::quat Rotation() const { return _rotation; }
    Engine::GameObject* Thing() const { return _thing.Get(); }

    int ItemId() const override;
    int TotalHealth() const override;
    bool IsDestroyed() const override;
    // The thing breaks at 0: it drops its items on the cell above it and is removed.
    void Hit(Players::IDudePlayer* player, int damage, float pickupRadius) override;
    void ResetHealth() override;
    std::vector<glm::ivec3> GetGridPositions() const override { return _occupiedGridPositions; }
    bool IsBlock(BlockModel*& block) override {
        block = nullptr;
        return false;
    }
    bool IsInteractable(IInteractable*& interactable) override {
        interactable = nullptr;
        return false;
    }

private:
    const Items::ThingItemData* _data;
    glm::ivec3 _cell;
    glm::quat _rotation;
    Engine::Ref<Engine::GameObject> _thing;
    int _currentHealth;
    std::vector<glm::ivec3> _occupiedGridPositions;
};

}  // namespace Tolvarin::Core::Worlds
