// The authored data the hub holds, as one asset naming the others by path
// ("GameHub.json" in the assets' Data folder). The scene builder hands it to the
// hub before the hub wakes.
#pragma once

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }
namespace Tolvarin::Core::Items { class AllItemsData; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Shop { class AllBoostsData; }
namespace Tolvarin::Core::Persistence { class PersistenceSettingsData; }
namespace Tolvarin::Core::Worlds::Data { class IslandsData; }
namespace Tolvarin::Core::Accounts { class DailyRewardsSettingsData; }
namespace Tolvarin::Core::Shop { class AllPacksData; }
namespace Tolvarin::Core::Crafting { class AllCraftStationsData; }
namespace Tolvarin::Core::Settings {
class GameSettingsData;
class GameBuildSettingsData;
}

namespace Tolvarin::Game {

class GameHubData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "GameHub.json";

    // Each asset field is added here, with its line in Read, when its type exists:
    // _notebookData.
    Core::Persistence::PersistenceSettingsData* _persistenceSettingsData = nullptr;
    // Optional: without them the settings service is absent and the build counts as a debug build.
    Core::Settings::GameSettingsData* _gameSettings = nullptr;
    Core::Settings::GameBuildSettingsData* _buildSettings = nullptr;
    Core::Worlds::Data::WorldSettingsData* _creaativeWorldSettings = nullptr;
    Core::Worlds::Data::WorldSettingsData* _survivalWorldSettings = nullptr;
    Core::Worlds::Data::IslandsData* _allIslandsData = nullptr;
    // Optional: without it the account offers no daily rewards and the default ad amounts.
    Core::Accounts::DailyRewardsSettingsData* _dailyRewardsSettingsData = nullptr;
    // Optional: without it special chests are empty and the shop offers no packs.
    Core::Shop::AllPacksData* AllPacksData = nullptr;
    Core::Items::AllItemsData* AllItems = nullptr;
    Core::Blocks::WorldBlockSettingsData* BlockSettings = nullptr;
    // Optional: without it the users read the shipped channel list themselves.
    Core::GameEvents::AllGameEventsData* Events = nullptr;
    // Optional: without it the crafting screens have no stations.
    Core::Crafting::AllCraftStationsData* CraftingData = nullptr;
    // Optional: without it creative worlds have no boosts.
    Core::Shop::AllBoostsData* AllBoostsData = nullptr;

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Game
