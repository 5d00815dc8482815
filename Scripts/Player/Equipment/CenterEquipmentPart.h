// The placement preview of a held thing: shown at the aimed place cell, turned to the
// player's facing, tinted by whether every cell it would fill is free (of blocks,
// things and the player). Placing a thing takes this preview's position and rotation.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Core/Items/IEquipmentPart.h"

namespace Tolvarin::Core::Equipment {
class BaseEquipableItemConfigData;
class ThingEquipableItemConfigData;
}  // namespace Tolvarin::Core::Equipment
namespace Tolvarin::Core::Players { struct PlayerInteractHit; }

namespace Tolvarin::Player {

class CenterEquipmentPart : public Engine::Component, public Core::Equipment::IEquipmentPart {
public:
    // Editor-set.
    std::vector<const Core::Equipment::BaseEquipableItemConfigData*> _equipableItemConfigs;  // no reader
    const Core::Equipment::ThingEquipableItemConfigData* _config = nullptr;
    // Added to the place cell by facing (0 Forward, 1 Right, 2 Back, 3 Left), so the
    // turned thing's first cell stays the place cell.
    std::array<glm::ivec3, 4> _orientationOffset{glm::ivec3(0, 0, 0), glm::ivec3(0, 0, 1), glm::ivec3(1, 0, 1), glm::ivec3(1, 0, 0)};

    bool IsSet() const override { return _equippedVisual.Get() != nullptr; }
    // Set, and the last check found every cell free.
    bool CanPlaceInWorld() const override;
    Core::Worlds::ItemVisual* EquippedVisual() const override { return _equippedVisual.Get(); }
    void Init(Core::Players::IDudePlayer* player) override { _player = player; }
    bool CanEquip(Core::DudeItemType kind) const override;
    void SetEquipment(const Core::Items::ItemData* item) override;
    void ResetEquipment() override;

    // Whether a thing filling cells could not stand there: a cell holds an occupant, or
    // a cell's block box meets the player's bounds (when given).
    static bool IsAnyCellBlocked(Core::Players::IDudePlayer& player, const Core::Players::PlayerInteractHit& hit,
                                 const std::vector<glm::ivec3>& cells, const Engine::Bounds* playerBounds);
    // Moves the preview to the current aim and tints it; hidden without an aim hit.
    void UpdatePreview();
    // The preview's cells and whether placing would succeed, for the state snapshot.
    bool IsShown() const;

protected:
    void LateUpdate() override { UpdatePreview(); }

private:
    Engine::Ref<Core::Worlds::ItemVisual> _equippedVisual;
    Core::Players::IDudePlayer* _player = nullptr;
};

}  // namespace Tolvarin::Player
