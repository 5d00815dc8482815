// The hand: shows a held block, tool or food in the lower right of the view, made by
// the config of the item's kind, and follows the hand anchor (which the hand
// animation bobs and swings).
#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Items/IEquipmentPart.h"

namespace Tolvarin::Core::Equipment { class BaseEquipableItemConfigData; }

namespace Tolvarin::Player {

class RightHandEquipmentPart : public Engine::Component, public Core::Equipment::IEquipmentPart {
public:
    // Editor-set: one config per item kind.
    std::vector<const Core::Equipment::BaseEquipableItemConfigData*> _equippableItemConfigs;
    Engine::Transform* _rightHandAnchor = nullptr;

    bool IsSet() const override { return _equippedVisual.Get() != nullptr; }
    bool CanPlaceInWorld() const override { return _canPlaceInWorld; }
    Core::Worlds::ItemVisual* EquippedVisual() const override { return _equippedVisual.Get(); }
    void Init(Core::Players::IDudePlayer*) override {}
    bool CanEquip(Core::DudeItemType kind) const override;
    void SetEquipment(const Core::Items::ItemData* item) override;
    void ResetEquipment() override;

protected:
    void LateUpdate() override;

private:
    const std::map<Core::DudeItemType, const Core::Equipment::BaseEquipableItemConfigData*>& Configs() const;

    Engine::Ref<Core::Worlds::ItemVisual> _equippedVisual;
    bool _canPlaceInWorld = false;
    mutable std::map<Core::DudeItemType, const Core::Equipment::BaseEquipableItemConfigData*> _configs;
    mutable bool _configsBuilt = false;
};

}  // namespace Tolvarin::Player
