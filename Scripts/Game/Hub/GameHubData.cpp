/*
 * Reads the hub's asset references from its data file and reports the ones the game can't do
 * without. Read first fills all the pointers, then checks the five required ones; the rest may
 * stay null, and GameHub falls back or omits the service.
 */
#include "Scripts/Game/Hub/GameHubData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Accounts/DailyRewardsSettingsData.h"
#include "Scripts/Core/Packs/AllPacksData.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Crafting/AllCraftStationsData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Shop/ShopBoostData.h"
#include "Scripts/Core/Worlds/Data/IslandsData.h"
#include "Scripts/Core/Settings/GameBuildSettingsData.h"
#include "Scripts/Core/Settings/GameSettingsData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

namespace Tolvarin::Game {

ENGINE_REGISTER_ASSET(GameHubData);

void GameHubData::Read(const Engine::AssetReader& reader) {
    // The strings are the keys in the data file, so renaming a member is harmless but changing its
    // string, odd spelling included, breaks existing files.
    reader.Field("_persistenceSettingsData", _persistenceSettingsData);
    reader.Field("_creaativeWorldSettings", _creaativeWorldSettings);
    reader.Field("_survivalWorldSettings", _survivalWorldSettings);
    reader.Field("AllItems", AllItems);
    reader.Field("BlockSettings", BlockSettings);
    // When this stays null, GameHub::FindEvents loads the shipped list instead.
    reader.Optional("Events", Events);
    reader.Optional("CraftingData", CraftingData);
    // Optional: without it the survival scenes load no island.
    reader.Optional("_allIslandsData", _allIslandsData);
    reader.Optional("_gameSettings", _gameSettings);
    reader.Optional("_buildSettings", _buildSettings);
    reader.Optional("_dailyRewardsSettingsData", _dailyRewardsSettingsData);
    reader.Optional("AllPacksData", AllPacksData);
    reader.Optional("AllBoostsData", AllBoostsData);
    // Checks the pointers themselves, after reading, so a required field that ends up null is
    // reported under its own key. A new required asset needs both a Field line and a check here.
    if (!_persistenceSettingsData) reader.Fail("_persistenceSettingsData", "must name the storage settings");
    if (!_creaativeWorldSettings) reader.Fail("_creaativeWorldSettings", "must name the creative world settings");
    if (!_survivalWorldSettings) reader.Fail("_survivalWorldSettings", "must name the survival world settings");
    if (!AllItems) reader.Fail("AllItems", "must name the item catalogue");
    if (!BlockSettings) reader.Fail("BlockSettings", "must name the block settings");
}

}  // namespace Tolvarin::Game
