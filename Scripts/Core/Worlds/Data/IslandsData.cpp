/*
 * Maps world names to island assets for a catalogue loaded from data. Read fills the island
 * pointers and then has TryBuildLookup check and index them, so Find has entries to search only
 * after that step. A rejected catalogue leaves the map empty, and Find then answers with
 * DefaultIsland for any name.
 */
#include "Scripts/Core/Worlds/Data/IslandsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"

namespace Tolvarin::Core::Worlds::Data {

ENGINE_REGISTER_ASSET(IslandsData);

IslandData* IslandsData::Find(const std::string& worldName) const {
    auto it = _islandsByName.find(worldName);
    return it != _islandsByName.end() ? it->second : DefaultIsland;
}

// Expects error to be empty on entry, because the loop takes any text in it as the current entry's
// failure. Entries are tested for null first, since the later branches read WorldName.
bool IslandsData::TryBuildLookup(std::string& error) {
    _islandsByName.clear();
    for (std::size_t i = 0; i < Islands.size(); ++i) {
        IslandData* island = Islands[i];
        const std::string where = "entry " + std::to_string(i);
        if (!island) error = where + " names no island";
        else if (island == DefaultIsland) error = where + " is the default island, which is added by itself";
        else if (!_islandsByName.emplace(island->WorldName, island).second) error = where + " repeats the world name '" + island->WorldName + "'";
        if (!error.empty()) {
            _islandsByName.clear();
            return false;
        }
    }
    if (DefaultIsland && !_islandsByName.emplace(DefaultIsland->WorldName, DefaultIsland).second) {
        error = "the default island repeats the world name '" + DefaultIsland->WorldName + "'";
        _islandsByName.clear();
        return false;
    }
    return true;
}

void IslandsData::Read(const Engine::AssetReader& r) {
    r.Field("DefaultIsland", DefaultIsland);
    r.Optional("TutorialIsland", TutorialIsland);
    r.Optional("Islands", Islands);
    if (!DefaultIsland) r.Fail("DefaultIsland", "must name an island");
    std::string error;
    if (!TryBuildLookup(error)) r.Fail("Islands", error);
}

}  // namespace Tolvarin::Core::Worlds::Data
