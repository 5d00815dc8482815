/*
 * Reads a placeable thing's definition from its asset, and on use hands that definition to the
 * player for placing; the use sound follows only a placement that succeeded.
 */
#include "Scripts/Core/Items/ThingItemData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(ThingItemData);

bool ThingItemData::TryUse(Players::IDudePlayer* player) const {
    if (!player || !player->TryPlaceThing(const_cast<ThingItemData*>(this))) return false;
    PlayUseSound();
    return true;
}

void ThingItemData::Read(const Engine::AssetReader& r) {
    ItemData::Read(r);
    r.Optional("_interactTextLocalized", _interactTextLocalized);
    r.Optional("ThingTemplate", ThingTemplate);
    r.Optional("DropTemplate", DropTemplate);
    r.Optional("DefaultSize", DefaultSize);
    // Tested after the read whether or not the asset names a size, so 2,0,1 is reported while the
    // default 1,1,1 passes.
    if (DefaultSize.x < 1 || DefaultSize.y < 1 || DefaultSize.z < 1) r.Fail("DefaultSize", "must be at least one cell on every axis");
    r.Optional("CrackMaterialSettings", CrackMaterialSettings);
    r.Optional("Upgrades", Upgrades);
}

}  // namespace Tolvarin::Core::Items
