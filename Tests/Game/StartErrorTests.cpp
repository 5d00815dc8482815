// A copy of the shipped content with one asset damaged: the game names the file, a
// window shows it on an error screen instead of a flat colour, and the run exits 1.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Starts the game on a private copy of the shipped assets with one JSON file overwritten, and
// checks how the failed start is reported. The headless test goes through the whole damage table
// and reads the exit code, error output and state snapshot. The window test uses one entry and
// judges the screenshot by its pixels.
struct Damage {
    const char* file;  // below Assets/Data
    const char* text;
};
// The first text is complete JSON whose number exceeds the range of a double; the second breaks
// off inside an array. The window test picks its entry by index, so order matters.
const Damage Damages[] = {
    {"GameHub.json", "{\"_allItems\": 1e999}"},
    {"Generation/AllBiomes.json", "{\"Biomes\": ["},
};

class StartError : public ::testing::Test {
protected:
    // The counter gives each call its own folder, assets-1 then assets-2, so one entry's damage
    // cannot carry over to the next.
    std::string DamagedAssets(const Damage& d) {
        fs::path assets = dir / ("assets-" + std::to_string(++copies));
        fs::copy(TOLVARIN_DEFAULT_ASSETS_DIR, assets, fs::copy_options::recursive);
        EXPECT_TRUE(Engine::Files::WriteAtomic(assets / "Data" / d.file, std::string(d.text)));
        return assets.string();
    }
    TestSupport::TempDir dir;
    int copies = 0;
};

TEST_F(StartError, ADamagedAssetEndsAHeadlessRunWithItsNameAndStatus1) {
    for (const Damage& d : Damages) {
        SCOPED_TRACE(d.file);
        auto r = TestSupport::RunGame({"--headless", "--data-dir", (dir / "data").string(), "--assets", DamagedAssets(d),
                                       "--scene", "2", "--frames", "30", "--state-out", (dir / "s.json").string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("Cannot start: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(d.file), std::string::npos) << r.err;
        std::string state = TestSupport::ReadText(dir / "s.json");
        EXPECT_NE(state.find("\"sceneError\""), std::string::npos) << state;
        EXPECT_EQ(state.find("\"frameCount\": 30"), std::string::npos) << "a headless run stops at once";
    }
}

class WindowStartError : public StartError {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY counts as unset. Skipping in SetUp also keeps the test body from
        // running.
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    }
};

TEST_F(WindowStartError, TheWindowShowsTheErrorAndTheRunExits1) {
    std::string shot = (dir / "shot.png").string();
    auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--assets", DamagedAssets(Damages[1]), "--scene", "2",
                                   "--frames", "5", "--fixed-dt", "0.02", "--screenshot", shot});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, rgba, w, h, &error)) << error;
    // The dark panel fills the middle, and its text makes many shades.
    std::set<std::uint32_t> colours;
    std::size_t panel = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // Packs red, green and blue into one number, so 1, 2, 3 becomes 0x010203; alpha is left
        // out.
        colours.insert(std::uint32_t{rgba[i]} << 16 | std::uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
        // Counts dark pixels that lean red: red 60 with blue 40 counts, red 60 with blue 55 does
        // not.
        if (rgba[i] > rgba[i + 2] + 10 && rgba[i] < 80) ++panel;
    }
    EXPECT_GT(colours.size(), 20u) << "not one flat colour";
    // Four bytes make a pixel, so the second division asks for over a quarter of them: above 76800
    // in a 640x480 image.
    EXPECT_GT(panel, rgba.size() / 4 / 4) << "the error panel covers the middle of the window";
}

}  // namespace
