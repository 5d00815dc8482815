/*
 * Loads a food's stat bonuses and applies them to the player who eats it.
 */
#include "Scripts/Core/Items/FoodItemData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(FoodItemData);

// Eating: every bonus in order, then the use is announced (quests count it).
bool FoodItemData::TryUse(Players::IDudePlayer* player) const {
    if (!player) return false;
    for (const auto& bonus : Bonuses) player->ApplyStatBonus(bonus);
    // With no events or no channel set, only the announcement is skipped: the bonuses are already
    // applied and the use still succeeds.
    if (auto* events = Game::GameHub::FindEvents(); events && events->UseItemEvent) events->UseItemEvent->Notify(Id);
    PlayUseSound();
    return true;
}

void FoodItemData::Read(const Engine::AssetReader& r) {
    ItemData::Read(r);
    r.Optional("Bonuses", Bonuses);
}

}  // namespace Tolvarin::Core::Items
