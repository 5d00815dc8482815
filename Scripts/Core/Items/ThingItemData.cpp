#include "Scripts/Core/Items/ThingItemData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(ThingItemData);

// NOTE: placing goes through the player, which is built on another branch.
bool ThingItemData::TryUse(Players::IDudePlayer* /*player*/) const { return false; }

void ThingItemData::Read(const Engine::AssetReader& r) {
    ItemData::Read(r);
    r.Optional("_interactTextLocalized", _interactTextLocalized);
    r.Optional("ThingTemplate", ThingTemplate);
    r.Optional("DropTemplate", DropTemplate);
    r.Optional("DefaultSize", DefaultSize);
    if (DefaultSize.x < 1 || DefaultSize.y < 1 || DefaultSize.z < 1) r.Fail("DefaultSize", "must be at least one cell on every axis");
    r.Optional("CrackMaterialSettings", CrackMaterialSettings);
    r.Optional("Upgrades", Upgrades);
}

}  // namespace Tolvarin::Core::Items
