// thingmodeler: writes the models of the things, the barrel and the island
// characters under Assets/Data/Models; --check compares instead and fails when a
// committed model is out of date.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Engine/Platform/ImageFile.h"
#include "Models.h"
#include "Portrait.h"

namespace fs = std::filesystem;

// Works in two passes: JSON text for each model, then a PNG portrait for each character model.
// Both produce the new bytes first, then either compare them with the file under the assets
// directory or write a temporary beside the target and rename it into place. In check mode a
// mismatch is counted in stale and the run goes on, so one run reports every outdated file, while
// a failed write ends it at once. The exit code is 1 for either of these and 2 for an unknown
// option.
int main(int argc, char** argv) {
    fs::path assets = THINGMODELER_DEFAULT_ASSETS;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options and the directory may come in any order. If several directories are given, the
        // last one wins.
        if (arg == "--check") check = true;
        else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "usage: thingmodeler [ASSETS_DIR] [--check]\n";
            return 2;
        } else assets = arg;
    }
    std::vector<Modeler::NamedModel> models = Modeler::ThingModels();
    for (auto& m : Modeler::CharacterModels()) models.push_back(std::move(m));
    int stale = 0;
    for (const auto& [path, model] : models) {
        const fs::path file = assets / "Data/Models" / (path + ".json");
        const std::string text = Modeler::ToJson(model).dump(1) + "\n";
        if (check) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream existing;
            // A file that does not exist leaves this buffer empty. The new text ends in a newline
            // and so is never empty, which makes a missing model count as out of date.
            existing << in.rdbuf();
            if (existing.str() != text) {
                std::cerr << "thingmodeler: " << file << " is out of date\n";
                ++stale;
            }
            continue;
        }
        fs::create_directories(file.parent_path());
        // Written whole to a temporary first, so a failed run leaves the old model.
        const fs::path temp = file.string() + ".tmp";
        {
            // The inner block closes the stream before the rename below, so buffered text has been
            // flushed by then.
            std::ofstream out(temp, std::ios::binary);
            out << text;
            if (!out) {
                std::cerr << "thingmodeler: cannot write " << temp << "\n";
                return 1;
            }
        }
        fs::rename(temp, file);
        std::cout << "wrote " << file << " (" << model.size() << " parts)\n";
    }
    // The characters' portraits, for the screens that show who is talking.
    for (const auto& [path, model] : Modeler::CharacterModels()) {
        // Keeps what follows the first slash: "a/b" gives "b". Without a slash, npos + 1 wraps to
        // 0 and the whole path is kept.
        const std::string name = path.substr(path.find('/') + 1);
        const fs::path file = assets / "Icons/Characters" / (name + ".png");
        const std::vector<std::uint8_t> rgba = Modeler::Portrait(model, Modeler::Backdrop(name));
        // Check mode renders into the system's temporary directory, so the assets tree is left
        // untouched.
        const fs::path temp = check ? fs::temp_directory_path() / ("thingmodeler-" + name + ".png") : fs::path(file.string() + ".tmp");
        fs::create_directories(temp.parent_path());
        std::string error;
        if (!Engine::WritePng(temp.string(), rgba, Modeler::PortraitSize, Modeler::PortraitSize, &error)) {
            std::cerr << "thingmodeler: " << error << "\n";
            return 1;
        }
        if (check) {
            std::ifstream a(temp, std::ios::binary), b(file, std::ios::binary);
            std::stringstream sa, sb;
            sa << a.rdbuf();
            sb << b.rdbuf();
            // Both files are already in memory, so the temporary can go before the comparison and
            // is removed on a mismatch too.
            fs::remove(temp);
            if (sa.str() != sb.str()) {
                std::cerr << "thingmodeler: " << file << " is out of date\n";
                ++stale;
            }
            continue;
        }
        fs::create_directories(file.parent_path());
        fs::rename(temp, file);
        std::cout << "wrote " << file << "\n";
    }
    // The count is reduced to 0 or 1, because an exit status keeps just its low bits and 256 stale
    // files would read as success.
    return stale ? 1 : 0;
}
