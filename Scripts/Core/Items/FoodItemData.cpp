#include "Scripts/Core/Items/FoodItemData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(FoodItemData);

// NOTE: eating applies its bonuses through the player's stats (built on another branch).
bool FoodItemData::TryUse(Players::IDudePlayer* /*player*/) const { return false; }

void FoodItemData::Read(const Engine::AssetReader& r) {
    ItemData::Read(r);
    r.Optional("Bonuses", Bonuses);
}

}  // namespace Tolvarin::Core::Items
