// Authoring: builds a survival island asset from a small declarative design (a
// height field of shore, hills and coves, layer rules, tree and boulder presets,
// flora, placed things, character slots, enemy rules) through World with force,
// adds the sand skirt, drops empty chunks and returns the asset's two files.
// Deterministic: the same design always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine { class AssetDatabase; }
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }

namespace Tolvarin::Game::Generation {

struct IslandBuildResult {
    std::string AssetPath;   // below the Data folder, "World/Islands/Name.json"
    std::string ChunksPath;  // below the Data folder, "World/Islands/Name.chunks"
    std::string AssetJson;   // the island asset's text
    std::vector<std::uint8_t> ChunksBytes;
    int BlockCount = 0;
    std::string Error;       // set when the design could not be built
};

// Needs a running Engine::Runtime (the world is a scene component while it builds).
IslandBuildResult BuildIsland(const nlohmann::json& design, Engine::AssetDatabase& assets,
                              const Core::Worlds::Data::WorldSettingsData& settings);

}  // namespace Tolvarin::Game::Generation
