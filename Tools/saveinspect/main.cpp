// saveinspect [--settings FILE] [--kind KIND] SAVE_FILE
// Prints a save file of the game as JSON: a record in any save method (the settings
// asset gives the method, key and salt), an island file or a chunk file. Exits 1 with
// a message on a file it cannot read, 2 on bad arguments.
#include <cstdio>
#include <iostream>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Persistence/SaveInspector.h"

using namespace Tolvarin::Core::Persistence;

namespace {

int Usage() {
    std::cerr << "usage: saveinspect [--settings SETTINGS.json] [--kind KIND] SAVE_FILE\n"
                 "  KIND: auto (default), account, quests, rewards, recipes, creative-slots, island, chunk\n"
                 "  SETTINGS: a persistence settings asset (default: the shipped one)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string settingsPath, file;
    SaveFileKind kind = SaveFileKind::Auto;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--settings" && i + 1 < argc) {
            settingsPath = argv[++i];
        } else if (arg == "--kind" && i + 1 < argc) {
            if (!TryParseSaveFileKind(argv[++i], kind)) return Usage();
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else if (file.empty()) {
            file = arg;
        } else {
            return Usage();
        }
    }
    if (file.empty()) return Usage();

    std::filesystem::path settingsFile =
        settingsPath.empty() ? std::filesystem::path(Engine::Paths::AssetsPath()) / "Data/Persistence/PersistenceSettings.json"
                             : std::filesystem::path(settingsPath);
    Engine::AssetDatabase db(settingsFile.parent_path());
    std::string error;
    auto* settings = db.TryLoad<PersistenceSettingsData>(settingsFile.filename().string(), error);
    if (!settings) {
        std::cerr << "saveinspect: cannot read the settings: " << error << "\n";
        return 1;
    }
    Engine::Serialization::Json out;
    if (!TryInspectSaveFile(file, *settings, kind, out, error)) {
        std::cerr << "saveinspect: " << file << ": cannot read this save file: " << error << "\n";
        return 1;
    }
    std::cout << out.dump(2, ' ', false, Engine::Serialization::Json::error_handler_t::replace) << "\n";
    return 0;
}
