// islandtool: builds every island design (Tools/islandtool/designs/*.json, or the
// ones named) into its asset and chunk file under Assets/Data. --check compares
// instead of writing and fails when a committed island is out of date.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Generation/IslandDesigner.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 so that a caller can tell a wrong command line from a failed or outdated island, which
// gives 1.
int Usage() {
    std::cerr << "usage: islandtool [--source DIR] [--check] [DESIGN...]\n"
                 "  --source DIR  the repository (default: the current folder)\n"
                 "  --check       compare with the committed islands instead of writing them\n";
    return 2;
}

// A file that cannot be read counts as different, so --check reports a missing island as out of
// date.
bool SameFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> existing;
    return Engine::Files::ReadAll(path, existing) && existing == bytes;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path source = fs::current_path();
    bool check = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        // Options and names may come in any order. A --source with no folder after it falls
        // through to the '-' test and shows the usage text. Other words are design names without
        // ".json", and a name given twice is built twice.
        std::string arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg == "--source" && i + 1 < argc) source = argv[++i];
        else if (!arg.empty() && arg[0] == '-') return Usage();
        else names.push_back(arg);
    }
    const fs::path designs = source / "Tools/islandtool/designs";
    const fs::path data = source / "Assets/Data";
    if (names.empty()) {
        // With an error code passed in, a missing folder yields an empty loop instead of an
        // exception, and is reported below.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(designs, ec))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        // Directory order is unspecified; sorting makes the order of building and the printed
        // output repeatable.
        std::sort(names.begin(), names.end());
        if (ec || names.empty()) {
            std::cerr << "islandtool: no designs in " << designs << "\n";
            return 1;
        }
    }

    Engine::AssetDatabase assets(data);
    Engine::AssetDatabase::SetCurrent(&assets);
    Engine::Runtime runtime(1.0 / 60.0);
    auto* settings = assets.Load<Tolvarin::Core::Worlds::Data::WorldSettingsData>("World/SurvivalWorldSettings.json");
    if (!settings) return 1;

    // From here on a failing design is counted and skipped, so one run reports on all of them.
    int failures = 0;
    for (const std::string& name : names) {
        std::string text;
        std::string error;
        if (!Engine::Files::ReadAll(designs / (name + ".json"), text, &error)) {
            std::cerr << "islandtool: " << name << ": " << error << "\n";
            ++failures;
            continue;
        }
        nlohmann::json design = nlohmann::json::parse(text, nullptr, false);
        if (design.is_discarded()) {
            std::cerr << "islandtool: " << name << ": not valid JSON\n";
            ++failures;
            continue;
        }
        // An empty Error means success; the paths and contents in the result are used only after
        // that test.
        auto result = Tolvarin::Game::Generation::BuildIsland(design, assets, *settings);
        if (!result.Error.empty()) {
            std::cerr << "islandtool: " << name << ": " << result.Error << "\n";
            ++failures;
            continue;
        }
        // The JSON text is copied into bytes so that it can be compared and written by the same
        // calls as the chunk data.
        const std::vector<std::uint8_t> assetBytes(result.AssetJson.begin(), result.AssetJson.end());
        if (check) {
            // Both files must match byte for byte. The chunk file is read only if the asset file
            // is the same.
            const bool same = SameFile(data / result.AssetPath, assetBytes) && SameFile(data / result.ChunksPath, result.ChunksBytes);
            std::cout << name << ": " << (same ? "up to date" : "OUT OF DATE") << "\n";
            if (!same) ++failures;
            continue;
        }
        fs::create_directories((data / result.AssetPath).parent_path());
        // The asset goes first, and the || skips the chunk file if that write fails, so error
        // holds the message of the write that went wrong.
        if (!Engine::Files::WriteAtomic(data / result.AssetPath, assetBytes, &error) ||
            !Engine::Files::WriteAtomic(data / result.ChunksPath, result.ChunksBytes, &error)) {
            std::cerr << "islandtool: " << name << ": " << error << "\n";
            ++failures;
            continue;
        }
        std::cout << name << ": " << result.BlockCount << " blocks -> " << result.AssetPath << "\n";
    }
    // The current database is a pointer to the local object above, so it is cleared before that
    // object is destroyed at the end of main.
    Engine::AssetDatabase::SetCurrent(nullptr);
    // In check mode an outdated island counts as a failure too, which lets a script act on the
    // exit code.
    return failures == 0 ? 0 : 1;
}
