/*
 * Decides which survival island is current and turns its design and its save into a WorldModel.
 * The selected name lives in a cached member backed by a preference, and CurrentIsland resolves it
 * through the catalogue. GetWorldModel loads the save or starts one from the design, corrects the
 * time and player cell, and lays saved chunks over designed ones. Writes of island files go
 * through Store, which also notes their paths for the state report.
 */
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Analytics/IAnalyticsService.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/OldSaveAdapter.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/IslandsData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/WorldGrid.h"
#include "Scripts/Core/Worlds/WorldModel.h"

namespace Tolvarin::Core::Worlds {

using Persistence::SaveModels::IslandChunkSaveModel;
using Persistence::SaveModels::IslandSaveModel;

namespace {

// An empty string counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which plain char can produce for
// non-ASCII bytes.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// The keys a new survival game forgets; "TravelCount" survives it.
constexpr const char* SurvivalPrefs[] = {"SelectedIsland", "Health", "Notebook", "SurvivalTimeOfDay"};

// Without an authored day cycle: a day of 3600 s with the periods at 6, 12, 18 and 22 h.
constexpr float DefaultPeriodHours[] = {6.0f, 12.0f, 18.0f, 22.0f};
constexpr int DefaultDayDuration = 3600;

}  // namespace

SurvivalWorldStateSystem::SurvivalWorldStateSystem(const Data::WorldSettingsData* worldSettings,
                                                   const Data::IslandsData* islandsData,
                                                   Persistence::IPersistenceSystem* storage,
                                                   std::function<Analytics::IAnalyticsService*()> analytics)
    : _questService(storage ? &storage->Quests() : nullptr),
      _worldSettings(worldSettings),
      _islandsData(islandsData),
      _storage(storage),
      _analytics(std::move(analytics)) {
    // The callback captures this, so the object must stay at its address while the report can call
    // it.
    _stateReport = Engine::StateReport::Add("saves", [this] { return nlohmann::json(_filesWritten); });
}

// Without storage this does nothing, not even note a path. Paths are noted before SaveIsland runs,
// so an entry means that a save was requested.
void SurvivalWorldStateSystem::Store(const std::string& name, IslandSaveModel save) {
    if (!_storage) return;
    auto& store = _storage->World();
    const std::filesystem::path root = Engine::Paths::PersistentDataPath();
    // Works on the path text without touching the disk, so it also serves files that don't exist
    // yet.
    auto relative = [&root](const std::filesystem::path& p) { return p.lexically_normal().lexically_relative(root).generic_string(); };
    // Chunk files first: that is the order the files are committed in.
    const std::string extension = store.IslandFilePath(name).extension().string();
    for (const auto& chunk : save.Chunks)
        _filesWritten.push_back(relative(store.ChunkFolderPath(name) / (std::to_string(chunk.Index) + extension)));
    _filesWritten.push_back(relative(store.IslandFilePath(name)));
    // Comes last because the move gives away the chunk list that the loop above reads.
    store.SaveIsland(name, std::move(save));
}

// Looks in the cache, then the preference, then takes the default island and writes it back to
// both. The stored name isn't checked here, so it can differ from CurrentIsland()->WorldName,
// which is the name the file calls use.
const std::string& SurvivalWorldStateSystem::SelectedIslandName() {
    if (!IsBlank(_selectedIslandName)) return _selectedIslandName;
    std::string stored = Engine::PlayerPrefs::GetString(SelectedIslandPref);
    if (!IsBlank(stored)) {
        _selectedIslandName = std::move(stored);
        return _selectedIslandName;
    }
    _selectedIslandName = GetDefaultIslandName();
    Engine::PlayerPrefs::SetString(SelectedIslandPref, _selectedIslandName);
    return _selectedIslandName;
}

void SurvivalWorldStateSystem::SetSelectedIslandName(const std::string& name) {
    // The name may come from outside (the preference store, a travel request): keep
    // only an authored island's own name.
    std::string resolved;
    if (!IsBlank(name)) {
        // Find falls back to the default island for an unknown name, which is why the result is
        // compared with the request before warning. A blank name, or no catalogue, clears the
        // selection instead, and the next SelectedIslandName call picks the default.
        const Data::IslandData* island = _islandsData ? _islandsData->Find(name) : nullptr;
        resolved = island ? island->WorldName : std::string();
        if (island && resolved != name) Engine::Log::Warning("No island named '" + name + "'; selecting " + resolved);
    }
    _selectedIslandName = resolved;
    Engine::PlayerPrefs::SetString(SelectedIslandPref, resolved);
}

const Data::IslandData* SurvivalWorldStateSystem::CurrentIsland() {
    return _islandsData ? _islandsData->Find(SelectedIslandName()) : nullptr;
}

std::string SurvivalWorldStateSystem::GetDefaultIslandName() const {
    return _islandsData && _islandsData->DefaultIsland ? _islandsData->DefaultIsland->WorldName : std::string();
}

// Returns a copy of the map, though its pointers still lead to the shared island assets.
std::map<std::string, Data::IslandData*> SurvivalWorldStateSystem::GeAllIslands() const {
    return _islandsData ? _islandsData->IslandsByName() : std::map<std::string, Data::IslandData*>{};
}

const Data::DayNightCycleData* SurvivalWorldStateSystem::Cycle() const {
    return _worldSettings ? _worldSettings->DayNightCycleData : nullptr;
}

// The result is above zero even when the authored duration isn't, and GetWorldModel's clamp
// depends on that.
int SurvivalWorldStateSystem::DayDuration() const {
    const auto* cycle = Cycle();
    return cycle && cycle->DayDuration > 0 ? cycle->DayDuration : DefaultDayDuration;
}

// An authored cycle answers by itself. Otherwise the hours scale to the default day: 22 h gives 22
// * 3600 / 24 = 3300 s, and a period outside 0..3 uses the first entry, 900 s.
int SurvivalWorldStateSystem::DayPeriodSeconds(Data::DayPeriodType period) const {
    if (const auto* cycle = Cycle()) return cycle->CalculateDayTime(period);
    const int index = static_cast<int>(period);
    const float hours = index >= 0 && index < 4 ? DefaultPeriodHours[index] : DefaultPeriodHours[0];
    return static_cast<int>(std::nearbyint(hours * static_cast<float>(DayDuration()) / 24.0f));
}

// Designed chunks 4 and 7 merged with saved chunks 7 and 9 give 4, the saved 7, then 9. When one
// list repeats an index, the later record wins but keeps the earlier one's slot.
std::vector<IslandChunkSaveModel> SurvivalWorldStateSystem::MergeChunks(const std::vector<IslandChunkSaveModel>& designed,
                                                                        std::vector<IslandChunkSaveModel> saved) {
    std::vector<IslandChunkSaveModel> merged;
    merged.reserve(designed.size() + saved.size());
    std::unordered_map<std::uint16_t, std::size_t> slotByIndex;
    for (const auto& chunk : designed) {
        // merged.size() is the slot the push_back below fills, so the two steps must stay
        // together.
        auto [it, added] = slotByIndex.emplace(chunk.Index, merged.size());
        if (added) merged.push_back(chunk);
        else merged[it->second] = chunk;
    }
    // A saved chunk replaces the designed one whole, in its place.
    for (auto& chunk : saved) {
        auto [it, added] = slotByIndex.emplace(chunk.Index, merged.size());
        if (added) merged.push_back(std::move(chunk));
        else merged[it->second] = std::move(chunk);
    }
    return merged;
}

bool SurvivalWorldStateSystem::GetWorldModel(WorldModel& model) {
    _questService.Init(IslandDiscoveryType::Raft);
    const Data::IslandData* island = CurrentIsland();
    if (!island) {
        Engine::Log::Error("Survival world: no island catalogue");
        return false;
    }
    IslandSaveModel save;
    Persistence::WorldPersistence* store = _storage ? &_storage->World() : nullptr;
    // Without storage the condition short-circuits, so each call starts from the design.
    if (!store || !store->TryLoadIsland(island->WorldName, save)) {
        // First visit (or an unreadable save, kept aside by the store): start from the design.
        const glm::ivec3 cell = WorldGrid::FloorToCell(island->InitialDudePosition);
        save = IslandSaveModel(island->WorldName, cell.x, cell.y, cell.z, WorldModel::ThingsFromDesign(*island));
        // Passes a copy, because save is still needed to build the model below. The new record is
        // given no chunks, so the merge shows the design unchanged.
        Store(island->WorldName, save);
    } else if (_worldSettings &&
               Persistence::OldSaveAdapter::TryMoveOneChunkUp(save, _worldSettings->ChunksCount(), _worldSettings->ChunkDimension())) {
        // Puts the catalogue's name into the record, whatever name the loaded file carried.
        save.WorldName = island->WorldName;
        Store(island->WorldName, save);
    }

    // At least 1, so the clamp's upper bound can't fall below its lower one. A 3600 s day allows 0
    // to 3599, and a stored 5000 becomes 3599.
    const int dayDuration = DayDuration();
    int timeOfDay = Engine::PlayerPrefs::GetInt(TimeOfDayPref, DayPeriodSeconds(Data::DayPeriodType::Noon));
    // The store is outside input: keep the time inside one day.
    timeOfDay = std::clamp(timeOfDay, 0, dayDuration - 1);

    // A saved player cell outside the playable box (a damaged or edited file) would fall
    // for ever: such a save starts at the island's start instead.
    if (_worldSettings && !_worldSettings->RespawnBounds().Contains(glm::vec3(save.DudePositionX, save.DudePositionY, save.DudePositionZ))) {
        // The corrected cell goes into the model only; this function doesn't write it back to the
        // save.
        const glm::ivec3 start = WorldGrid::FloorToCell(island->InitialDudePosition);
        Engine::Log::Warning("Survival world: the saved player cell of " + island->WorldName + " is outside the world; starting at the island's start");
        save.DudePositionX = start.x;
        save.DudePositionY = start.y;
        save.DudePositionZ = start.z;
    }
    std::vector<IslandChunkSaveModel> savedChunks = std::move(save.Chunks);
    // A moved-from vector has no guaranteed contents, so clear() makes it certainly empty. The
    // model receives the chunks once, as the merged list.
    save.Chunks.clear();
    model = WorldModel(*island, save, timeOfDay, MergeChunks(island->Chunks, std::move(savedChunks)));
    // Both an unset provider and one that returns null skip the logging.
    if (auto* analytics = _analytics ? _analytics() : nullptr) analytics->LogIslandStart(model.WorldName);
    return true;
}

bool SurvivalWorldStateSystem::GetTutorialWorldModel(WorldModel& model) {
    _questService.Init(IslandDiscoveryType::Default);
    if (!_islandsData || !_islandsData->TutorialIsland) {
        Engine::Log::Error("Survival world: no tutorial island in the catalogue");
        return false;
    }
    const Data::IslandData& tutorial = *_islandsData->TutorialIsland;
    // Set directly instead of through SetSelectedIslandName. The lookup holds just the listed
    // islands and the default, so a tutorial island outside both would be resolved to the default.
    _selectedIslandName = tutorial.WorldName;
    Engine::PlayerPrefs::SetString(SelectedIslandPref, tutorial.WorldName);
    // Starts at night without reading the stored time of day, and neither loads nor writes an
    // island save.
    model = WorldModel(tutorial, DayPeriodSeconds(Data::DayPeriodType::Night));
    return true;
}

// The time is stored before the name is checked, so it is kept even when the island record is
// refused.
void SurvivalWorldStateSystem::SaveIsland(IslandSaveModel save, int timeOfDay) {
    Engine::PlayerPrefs::SetInt(TimeOfDayPref, timeOfDay);
    Engine::PlayerPrefs::Save();
    // Files are named only after authored islands.
    const auto& islands = _islandsData ? _islandsData->IslandsByName() : std::map<std::string, Data::IslandData*>{};
    // An exact search instead of Find, whose fallback would write an unknown island's record over
    // the default island's files. The conditional above yields a temporary map that the reference
    // keeps alive, so the iterator stays valid until the function ends.
    auto it = islands.find(save.WorldName);
    if (it == islands.end()) {
        Engine::Log::Error("Survival world: not saving '" + save.WorldName + "', which is no island of the catalogue");
        return;
    }
    Store(it->second->WorldName, std::move(save));
}

// Not a pure query: CurrentIsland may choose the default island and store it as the selection.
bool SurvivalWorldStateSystem::SaveExists() {
    if (!_storage) return false;
    const Data::IslandData* island = CurrentIsland();
    return island && _storage->World().SaveExists(island->WorldName);
}

void SurvivalWorldStateSystem::New() {
    for (const char* key : SurvivalPrefs) Engine::PlayerPrefs::DeleteKey(key);
    Engine::PlayerPrefs::Save();
    if (_storage) _storage->DeleteSurvivalSave();
    // The cached name must go too, since SelectedIslandName prefers it to the preference. With
    // both blank, the next call selects the default island.
    _selectedIslandName.clear();
    Engine::PlayerPrefs::SetString(SelectedIslandPref, "");
    _questService.ClearSave();
}

}  // namespace Tolvarin::Core::Worlds
