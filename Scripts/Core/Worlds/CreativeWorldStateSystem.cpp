/*
 * Keeps the creative save slots in memory and writes the whole list back through the slot store
 * when it changes. A slot's number is its key: list entries are found by it and its file name is
 * built from it. The slot being played is held as a copy beside the list, so a change during play
 * has to reach both the copy and its list entry. Choosing or creating a slot comes first, then the
 * world is loaded under the current slot's file name, and saves go back to that name; without a
 * choice, a fallback slot outside the list is used.
 */
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Analytics/IAnalyticsService.h"
#include "Scripts/Core/Persistence/IPersistence.h"
#include "Scripts/Core/Persistence/WorldPersistence.h"
#include "Scripts/Core/Utils/DateTimeHelper.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/WorldModel.h"

namespace Tolvarin::Core::Worlds {

using Persistence::CreativeSlotSaveModel;
using Persistence::SaveModels::IslandSaveModel;
using Utils::DateTimeHelper;
namespace fs = std::filesystem;

namespace {

constexpr int DefaultMaxSlots = 10;
constexpr const char* DefaultFileNameFormat = "saveslot{0}";
// Noon of the default day (3600 s, noon at 12 h) when no cycle is authored.
constexpr int DefaultNoonSeconds = 1800;

// Asks about the path itself without following it, since a followed link would report its target.
// A path that does not exist is no link, so a slot whose world was never written passes.
bool IsSymlink(const fs::path& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

}  // namespace

// The list is loaded before the report is registered, because the report's callback reads it
// through this object. The callback captures this, so the object must stay at its address while
// registered.
CreativeWorldStateSystem::CreativeWorldStateSystem(const Data::WorldSettingsData* worldSettings, SlotList* slots,
                                                   Persistence::WorldPersistence* worlds,
                                                   std::function<Analytics::IAnalyticsService*()> analytics)
    : _worldSettings(worldSettings), _slots(slots), _worlds(worlds), _analytics(std::move(analytics)) {
    LoadSlotList();
    _stateReport = Engine::StateReport::Add("slots", [this] {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& slot : GetSaveSlots())
            list.push_back({{"number", slot.Number},
                            {"name", slot.WorldName},
                            {"biome", slot.BiomeTypeNumber},
                            {"lastPlayed", slot.LastPlayedTimestamp}});
        // "current" is null until a slot is played; the report reads the field directly because
        // GetCurrentSaveSlot would make the fallback slot current.
        return nlohmann::json{{"slots", list},
                              {"limit", MaxSaveSlotsCount()},
                              {"current", _hasCurrent ? nlohmann::json(_currentSaveSlot.Number) : nlohmann::json()}};
    });
}

int CreativeWorldStateSystem::MaxSaveSlotsCount() const {
    // A negative authored limit counts as 0, which leaves FreeSlotNumber nothing to hand out.
    return _worldSettings ? std::max(0, _worldSettings->MaxSaveSlotsCount) : DefaultMaxSlots;
}

// Slot 3 with the default format becomes "saveslot3".
std::string CreativeWorldStateSystem::FileNameFor(int number) const {
    // The two branches differ in type, so the result is a temporary string; binding it to the
    // const reference keeps it alive to the end of the method.
    const std::string& format =
        _worldSettings && !_worldSettings->SaveSlotFileNameFormat.empty() ? _worldSettings->SaveSlotFileNameFormat : DefaultFileNameFormat;
    std::string name = Engine::Format(format, number);
    // The format is authored data: a name that is no plain file name falls back to the default one.
    if (!Persistence::WorldPersistence::IsSafeFileName(name)) name = Engine::Format(DefaultFileNameFormat, number);
    return name;
}

int CreativeWorldStateSystem::NoonSeconds() const {
    const auto* cycle = _worldSettings ? _worldSettings->DayNightCycleData : nullptr;
    // A cycle of 3600 s with noon at 12 h gives 12 * 3600 / 24 = 1800, the same as the default.
    return cycle ? cycle->CalculateDayTime(Data::DayPeriodType::Noon) : DefaultNoonSeconds;
}

// File names are corrected in memory here and reach the disk with the next SaveSlotList. A list
// that loads leaves IsTutorial false, even when it has no slots.
void CreativeWorldStateSystem::LoadSlotList() {
    if (_slots && _slots->TryLoad(_allSlotsSave)) {
        // The list file is outside input: a slot's files are only ever those its number names.
        for (auto& slot : _allSlotsSave.Slots) {
            const std::string expected = FileNameFor(slot.Number);
            if (slot.FileName != expected) {
                Engine::Log::Warning("Creative slots: slot " + std::to_string(slot.Number) + " names the file '" + slot.FileName +
                                     "'; using " + expected);
                slot.FileName = expected;
            }
        }
        return;
    }
    // Also reached without a slot store, where the save below does nothing.
    IsTutorial = true;
    _allSlotsSave = {};
    // NOTE: an unreadable list was moved aside by the store, so this writes no good file over.
    SaveSlotList();
}

bool CreativeWorldStateSystem::SaveSlotList() { return _slots && _slots->Save(_allSlotsSave); }

std::vector<CreativeSlotSaveModel> CreativeWorldStateSystem::GetSaveSlots() const {
    // Sorting a copy leaves the stored order alone, and lets callers change the list while they
    // walk the result.
    std::vector<CreativeSlotSaveModel> slots = _allSlotsSave.Slots;
    std::stable_sort(slots.begin(), slots.end(), [](const CreativeSlotSaveModel& a, const CreativeSlotSaveModel& b) {
        return a.LastPlayedTimestamp > b.LastPlayedTimestamp;
    });
    return slots;
}

// Returns the lowest unused number: with 0, 1 and 3 taken it is 2, so the number and file name of
// a deleted slot come back into use. -1 means that no number below the limit is free.
int CreativeWorldStateSystem::FreeSlotNumber() const {
    for (int n = 0; n < MaxSaveSlotsCount(); ++n) {
        bool used = std::any_of(_allSlotsSave.Slots.begin(), _allSlotsSave.Slots.end(),
                                [n](const CreativeSlotSaveModel& s) { return s.Number == n; });
        if (!used) return n;
    }
    return -1;
}

// The pointer leads into the slot vector, so adding or erasing a slot invalidates it.
CreativeSlotSaveModel* CreativeWorldStateSystem::FindByNumber(int number) {
    auto it = std::find_if(_allSlotsSave.Slots.begin(), _allSlotsSave.Slots.end(),
                           [number](const CreativeSlotSaveModel& s) { return s.Number == number; });
    return it != _allSlotsSave.Slots.end() ? &*it : nullptr;
}

// Adds the slot without making it current; the caller gets a copy, so later edits must go to the
// list entry found by number.
std::optional<CreativeSlotSaveModel> CreativeWorldStateSystem::CreateNewSaveSlot(const std::string& worldName, int biomeType) {
    const int number = FreeSlotNumber();
    if (number < 0) {
        // Every number is in use: a new slot would take slot 0's files.
        Engine::Log::Error("Creative slots: all " + std::to_string(MaxSaveSlotsCount()) + " slots are in use; no new world created");
        return std::nullopt;
    }
    const auto* biomes = _worldSettings ? _worldSettings->AllBiomes() : nullptr;
    // Without a catalogue the range equals the default of AllBiomesData::SeedRange.
    const int seed = Vastel::Common::Utils::MorlRandom::IntRange(biomes ? biomes->SeedRange : Vastel::Common::Utils::IntRange{0, 10000});
    const std::int64_t now = DateTimeHelper::GetUtcNowTimestampSeconds();
    CreativeSlotSaveModel slot(number, FileNameFor(number), worldName, biomeType, seed, NoonSeconds(), now, now);
    _allSlotsSave.Slots.push_back(slot);
    SaveSlotList();
    return slot;
}

// Only the number of the passed slot counts when it is listed; the other values come from the list
// entry, so an outdated copy cannot bring old values back.
void CreativeWorldStateSystem::UseWorldSlot(const CreativeSlotSaveModel& slot) {
    const std::int64_t now = DateTimeHelper::GetUtcNowTimestampSeconds();
    if (CreativeSlotSaveModel* listed = FindByNumber(slot.Number)) {
        // The entry is stamped before it is copied, so the list and the current slot carry the
        // same time.
        listed->LastPlayedTimestamp = now;
        _currentSaveSlot = *listed;
    } else {
        // A slot the list does not hold plays in the fallback slot's files.
        _currentSaveSlot = slot;
        _currentSaveSlot.FileName = "default";
        _currentSaveSlot.LastPlayedTimestamp = now;
    }
    _hasCurrent = true;
    SaveSlotList();
}

bool CreativeWorldStateSystem::IsSafeToDelete(const std::string& fileName) const {
    if (!_worlds || !Persistence::WorldPersistence::IsSafeFileName(fileName)) return false;
    // Normalising removes "." and ".." from the text of the paths, so the parent folders can be
    // compared directly.
    const fs::path island = _worlds->IslandFilePath(fileName).lexically_normal();
    const fs::path chunks = _worlds->ChunkFolderPath(fileName).lexically_normal();
    const fs::path folder = chunks.parent_path();
    if (island.parent_path() != folder) return false;
    // No link anywhere on the way: the folder must resolve to itself.
    std::error_code ec;
    // weakly_canonical follows links in the part of the path that exists and accepts a missing
    // tail. If any folder on the way is a link, the result differs from the plain absolute path
    // and the deletion is refused.
    const fs::path resolved = fs::weakly_canonical(folder, ec);
    if (ec || resolved != fs::absolute(folder).lexically_normal()) return false;
    // The folder test above covers only the parents, so the island file and the chunk folder are
    // tested on their own.
    return !IsSymlink(island) && !IsSymlink(chunks);
}

void CreativeWorldStateSystem::DeleteSave(const CreativeSlotSaveModel& slot) {
    auto& slots = _allSlotsSave.Slots;
    auto it = std::find_if(slots.begin(), slots.end(), [&slot](const CreativeSlotSaveModel& s) { return s.Number == slot.Number; });
    if (it == slots.end()) {
        Engine::Log::Warning("Creative slots: no slot " + std::to_string(slot.Number) + " to delete");
        return;
    }
    // The files come from the number, whatever name the caller's copy carries.
    const std::string fileName = FileNameFor(it->Number);
    // The file name is taken beforehand because erase invalidates the iterator. The list is saved
    // before the files go, so a stop in between leaves files without a slot, not a slot without
    // files.
    slots.erase(it);
    SaveSlotList();
    if (!_worlds) return;
    if (!IsSafeToDelete(fileName)) {
        Engine::Log::Error("Creative slots: not deleting the files of '" + fileName +
                           "': they are not plain files inside the slots folder");
        return;
    }
    _worlds->Delete(fileName);
}

bool CreativeWorldStateSystem::SaveExists(const std::string& fileName) const { return _worlds && _worlds->SaveExists(fileName); }

// The fallback slot has number 0 but is not added to the list, which may hold its own slot 0. The
// returned reference shows whichever slot is current later on, so copy it to keep one.
const CreativeSlotSaveModel& CreativeWorldStateSystem::GetCurrentSaveSlot() {
    if (!_hasCurrent) {
        const std::int64_t now = DateTimeHelper::GetUtcNowTimestampSeconds();
        _currentSaveSlot = CreativeSlotSaveModel(0, "default", "Creative", 0, 0, NoonSeconds(), now, now);
        _hasCurrent = true;
    }
    return _currentSaveSlot;
}

void CreativeWorldStateSystem::UseSlotForDirectStart(std::optional<int> number, int seed) {
    if (number) {
        if (const CreativeSlotSaveModel* listed = FindByNumber(*number)) {
            UseWorldSlot(*listed);
            return;
        }
        Engine::Log::Warning("Creative slots: no slot " + std::to_string(*number) + "; starting a new world");
    }
    // The newest played slot of this seed on the first biome, so repeated runs keep one world.
    for (const auto& slot : GetSaveSlots()) {
        // Slots come newest first, so the first match is the one played last.
        if (slot.Seed == seed && slot.BiomeTypeNumber == 0) {
            UseWorldSlot(slot);
            return;
        }
    }
    if (auto created = CreateNewSaveSlot("Creative", 0)) {
        if (CreativeSlotSaveModel* listed = FindByNumber(created->Number)) {
            // The new slot got a random seed, so the wanted one is set on the list entry before
            // UseWorldSlot copies and saves it.
            listed->Seed = seed;
            UseWorldSlot(*listed);
        }
        return;
    }
    GetCurrentSaveSlot();
    // The seed goes only to the current copy here, as no new entry could be made in the list.
    _currentSaveSlot.Seed = seed;
}

bool CreativeWorldStateSystem::GetWorldModel(WorldModel& model) {
    const CreativeSlotSaveModel slot = GetCurrentSaveSlot();
    if (!_worlds) {
        Engine::Log::Error("Creative world: no save folder for " + slot.FileName);
        return false;
    }
    IslandSaveModel save;
    if (!_worlds->TryLoadIsland(slot.FileName, save)) {
        // First play (or an unreadable save, kept aside by the store): an empty world at
        // cell (0, 0, 0), which the generator replaces with a spot on the terrain.
        save = IslandSaveModel(slot.WorldName, 0, 0, 0, {});
        // Written at once, so the next load finds a save under this name.
        _worlds->SaveIsland(slot.FileName, save);
    }
    // Assigned only on this path; when the method returns false the caller's model is unchanged.
    model = WorldModel(slot, save);
    // The slot's file name, not the player's world name: names stay on the device.
    if (auto* analytics = _analytics ? _analytics() : nullptr) analytics->LogIslandStart(slot.FileName);
    return true;
}

void CreativeWorldStateSystem::SaveIsland(IslandSaveModel save, int timeOfDay) {
    IsTutorial = false;
    // Called for its effect: it makes sure that there is a current slot to write to.
    GetCurrentSaveSlot();
    _currentSaveSlot.TimeOfDay = timeOfDay;
    // The number alone is not enough: the fallback slot is number 0 with the file "default", and a
    // listed slot 0 ("saveslot0") must not receive its time of day.
    if (CreativeSlotSaveModel* listed = FindByNumber(_currentSaveSlot.Number);
        listed && listed->FileName == _currentSaveSlot.FileName)
        listed->TimeOfDay = timeOfDay;
    SaveSlotList();
    if (_worlds) _worlds->SaveIsland(_currentSaveSlot.FileName, std::move(save));
}

}  // namespace Tolvarin::Core::Worlds
