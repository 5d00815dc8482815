// The real executable in a window at four times of day: the sky a player sees must
// be dark at night, bright and blue at noon, and warm at dawn and dusk.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

// Reduces a screenshot of the running game to a mean sky colour and a share of sea-blue pixels, so
// that a time of day can be judged by numbers. Each Shoot call starts the executable once for a
// scene and a time, then reads back the picture and the state report it wrote. The tests check the
// reported state first and then compare the shots with fixed limits and with each other. The state
// variable is shared between calls, so it has to be checked before the next shot replaces it.
struct SkyShot {
    float r = 0, g = 0, b = 0;  // mean of the top quarter of the picture, 0..255
    float sea = 0;              // share of the lower half that is water blue
    // The result stays on the 0..255 scale of the means: (100, 150, 200) gives 21.3 + 107.3 +
    // 14.4, about 143.
    float Luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

class WindowSkyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    }
    SkyShot Shoot(const std::string& scene, const std::string& time, nlohmann::json& state) {
        // Only the hour goes into the name, so "06:00" in scene 2 gives "scene2-06". Two times
        // within one hour would share their files and data folder.
        const std::string name = "scene" + scene + "-" + time.substr(0, 2);
        const std::string png = (dir / (name + ".png")).string();
        auto r = TestSupport::RunGame({"--scene", scene, "--time", time, "--frames", "30", "--fixed-dt", "0.0166667", "--size",
                                       "320x180", "--data-dir", (dir / (name + "-data")).string(), "--screenshot", png,
                                       "--state-out", (dir / (name + ".json")).string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // With exceptions turned off, malformed JSON yields a discarded value instead of throwing.
        state = nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")), nullptr, false);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        EXPECT_TRUE(Engine::ReadPng(png, rgba, w, h, &error)) << error;
        SkyShot shot;
        const int rows = h / 4;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                shot.r += rgba[i];
                shot.g += rgba[i + 1];
                shot.b += rgba[i + 2];
            }
        int blue = 0;
        for (int y = h / 2; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                // The bytes widen to int before the addition, so nothing wraps at 255. (60, 110,
                // 150) counts as water; (100, 140, 145) does not, being too close to green.
                if (rgba[i + 2] > rgba[i] + 40 && rgba[i + 2] > rgba[i + 1] + 10) ++blue;
            }
        // h - h / 2 matches the rows looped over even when h is odd, and the floor of 1 avoids
        // dividing by zero on an empty picture.
        shot.sea = static_cast<float>(blue) / static_cast<float>(std::max(w * (h - h / 2), 1));
        const float n = static_cast<float>(std::max(rows * w, 1));
        shot.r /= n;
        shot.g /= n;
        shot.b /= n;
        return shot;
    }
    TestSupport::TempDir dir;
};

TEST_F(WindowSkyTest, TheCreativeSkyAtDawnNoonDuskAndNight) {
    nlohmann::json state;
    const SkyShot morning = Shoot("2", "06:00", state);
    EXPECT_EQ(state["sky"]["period"], "Morning");
    const SkyShot noon = Shoot("2", "12:00", state);
    EXPECT_EQ(state["sky"]["period"], "Noon");
    const SkyShot evening = Shoot("2", "18:00", state);
    EXPECT_EQ(state["sky"]["period"], "Evening");
    const SkyShot night = Shoot("2", "23:00", state);
    EXPECT_EQ(state["sky"]["period"], "Night");

    EXPECT_GT(noon.b, noon.r + 40.0f) << "a blue noon sky";
    EXPECT_GT(noon.Luminance(), 140.0f) << "a bright noon";
    EXPECT_LT(night.Luminance(), 40.0f) << "a dark night";
    for (const SkyShot* warm : {&morning, &evening}) {
        EXPECT_GT(warm->r, warm->b) << "a warm sky at dawn and dusk";
        EXPECT_GT(warm->Luminance(), night.Luminance() + 40.0f);
    }
    // The two channel differences add up, so 5 in blue and 4 in green are enough to pass.
    EXPECT_GT(std::abs(morning.b - evening.b) + std::abs(morning.g - evening.g), 8.0f) << "dawn and dusk differ";
}

TEST_F(WindowSkyTest, TheIslandLiesInASunlitSeaByDayAndUnderTheMoonAtNight) {
    nlohmann::json state;
    const SkyShot noon = Shoot("1", "12:00", state);
    EXPECT_EQ(state["ocean"]["tiles"], 81);
    EXPECT_EQ(state["clouds"]["count"], 20);
    // At 320x180 the lower half has 28800 pixels, so more than 144 of them must be water blue.
    EXPECT_GT(noon.sea, 0.005f) << "the sea shows beside the island";
    const SkyShot night = Shoot("1", "23:00", state);
    EXPECT_GT(state["sky"]["moonIntensity"].get<float>(), 0.2f) << "the moon is up";
    EXPECT_LT(night.Luminance(), 40.0f);
    EXPECT_GT(noon.Luminance(), night.Luminance() + 60.0f);
}

}  // namespace
