// The preference file: any file is read or moved aside; what is read saves to a file
// that reads back and saves the same again.
#include "FuzzSupport.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const auto dir = Fuzz::Scratch();
    const auto file = dir / "prefs.json";
    Fuzz::WriteFile(file, data, size);
    {
        Engine::PreferenceStore store(file.string());
        if (!std::filesystem::exists(file)) return 0;  // damaged: moved aside
        Fuzz::Require(store.Save(), "what was read is saved");
    }
    std::string first, second;
    Engine::Files::ReadAll(file, first);
    {
        Engine::PreferenceStore store(file.string());
        Fuzz::Require(std::filesystem::exists(file), "a saved file reads back");
        Fuzz::Require(store.Save(), "it saves again");
    }
    Engine::Files::ReadAll(file, second);
    Fuzz::Require(first == second, "load then save keeps the file");
    return 0;
}
