// The hub's survival world service: which island is selected, the island (merged
// with its save) as the world model to load, the tutorial world, and island saves.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Worlds/Data/DayPeriodType.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Quests/QuestLoadService.h"

namespace Tolvarin::Core::Analytics { class IAnalyticsService; }
namespace Tolvarin::Core::Persistence { class IPersistenceSystem; }
namespace Tolvarin::Core::Worlds::Data {
class DayNightCycleData;
class IslandData;
class IslandsData;
class WorldSettingsData;
}  // namespace Tolvarin::Core::Worlds::Data

namespace Tolvarin::Core::Worlds {

class WorldModel;

class SurvivalWorldStateSystem {
public:
    static constexpr const char* SelectedIslandPref = "SelectedIsland";
    static constexpr const char* TimeOfDayPref = "SurvivalTimeOfDay";

    // storage may be null (no save folder): nothing is read or written. analytics is
    // asked for when an island starts (the hub builds it after this service).
    SurvivalWorldStateSystem(const Data::WorldSettingsData* worldSettings, const Data::IslandsData* islandsData,
                             Persistence::IPersistenceSystem* storage,
                             std::function<Analytics::IAnalyticsService*()> analytics = {});

    // The cached name, else the stored one, else the default island's (then stored).
    const std::string& SelectedIslandName();
    void SetSelectedIslandName(const std::string& name);
    // The selected island, or the default one when the name is unknown; null without a catalogue.
    const Data::IslandData* CurrentIsland();
    Quests::QuestLoadService& QuestService() { return _questService; }

    // False when there is no island catalogue to build a world from.
    bool GetWorldModel(WorldModel& model);
    bool GetTutorialWorldModel(WorldModel& model);
    void SaveIsland(Persistence::SaveModels::IslandSaveModel save, int timeOfDay);
    bool SaveExists();
    void New();

    std::map<std::string, Data::IslandData*> GeAllIslands() const;
    IslandDiscoveryType GetIslandDiscoveryType() const { return _questService.GetIslandDiscoveryType(); }
    std::string GetDefaultIslandName() const;

    // Seconds since midnight at which a day period starts, from the settings' day cycle.
    int DayPeriodSeconds(Data::DayPeriodType period) const;
    // Length of the day cycle in seconds.
    int DayDuration() const;

    // The designed chunks with the saved ones laid over them, keyed by chunk index.
    static std::vector<Persistence::SaveModels::IslandChunkSaveModel> MergeChunks(
        const std::vector<Persistence::SaveModels::IslandChunkSaveModel>& designed,
        std::vector<Persistence::SaveModels::IslandChunkSaveModel> saved);

    // The save files handed to the store this run, below the data folder (--state-out "saves").
    const std::vector<std::string>& FilesWritten() const { return _filesWritten; }

private:
    const Data::DayNightCycleData* Cycle() const;
    void Store(const std::string& name, Persistence::SaveModels::IslandSaveModel save);

    std::string _selectedIslandName;
    Quests::QuestLoadService _questService;
    const Data::WorldSettingsData* _worldSettings;
    const Data::IslandsData* _islandsData;
    Persistence::IPersistenceSystem* _storage;
    std::function<Analytics::IAnalyticsService*()> _analytics;
    std::vector<std::string> _filesWritten;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Core::Worlds
