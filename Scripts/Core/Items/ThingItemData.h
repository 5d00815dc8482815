// A placeable thing's definition (chest, bed, boat, ...): its template, the size it
// fills in cells and its interact text. Behaviour lives with the thing kinds.
#pragma once

#include <string>

#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Items {

class ThingItemData : public ItemData {
public:
    Engine::LocalizedString _interactTextLocalized;
    std::string ThingTemplate;           // template name
    std::string DropTemplate;            // template shown inside the thing's picker
    glm::ivec3 DefaultSize{1, 1, 1};
    std::string CrackMaterialSettings;
    std::vector<std::string> Upgrades;   // upgrade asset paths, read by the upgrade system

    DudeItemType ItemType() const override { return DudeItemType::Thing; }
    std::string InteractText() const { return _interactTextLocalized.GetLocalizedString(); }
    bool TryUse(Players::IDudePlayer* player) const override;
    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Items
