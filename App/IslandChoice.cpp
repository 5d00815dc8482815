/*
 * Validates a requested island name and holds it until a hub can take it. CheckIslandName reads
 * the catalogue through a short-lived asset database, while SetStartIsland and ApplyStartIsland
 * share one stored string. SetStartIsland does no checking, so CheckIslandName has to be called
 * first.
 */
#include "App/IslandChoice.h"

#include <filesystem>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Worlds/Data/IslandsData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::App {
namespace {
std::string s_startIsland;
}  // namespace

bool CheckIslandName(const std::string& assetsDir, const std::string& name, std::string& error) {
    const std::string root = assetsDir.empty() ? Engine::Paths::AssetsPath() : assetsDir;
    Engine::AssetDatabase assets(std::filesystem::path(root) / "Data");
    auto* previous = Engine::AssetDatabase::Current();
    Engine::AssetDatabase::SetCurrent(&assets);
    std::string loadError;
    auto* islands = assets.TryLoad<Core::Worlds::Data::IslandsData>(Core::Worlds::Data::IslandsData::AssetPath, loadError);
    // Put back before either return, because assets is a local and a pointer to it would dangle.
    Engine::AssetDatabase::SetCurrent(previous);
    if (!islands) {
        error = "--island: the island catalogue could not be read: " + loadError;
        return false;
    }
    if (islands->IslandsByName().count(name)) return true;
    std::string names;
    for (const auto& [known, island] : islands->IslandsByName()) names += (names.empty() ? "" : ", ") + known;
    error = "--island: no island named '" + name + "' (the islands are: " + names + ")";
    return false;
}

void SetStartIsland(std::string name) { s_startIsland = std::move(name); }

void ApplyStartIsland() {
    if (s_startIsland.empty()) return;
    auto* hub = Game::GameHub::One();
    // Without a hub or its world state the name stays stored, so a later call can still apply it.
    if (!hub || !hub->SurvivalWorldState()) return;
    hub->SurvivalWorldState()->SetSelectedIslandName(s_startIsland);
    s_startIsland.clear();
}

}  // namespace Tolvarin::App
