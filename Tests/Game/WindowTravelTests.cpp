// The executable in a window on the default island: the player turns to the boat,
// walks up to it and presses E; the travel map must show the near island drawn and
// named, the far ones veiled, over the sea chart.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Support/Process.h"
#include "Support/Screenshot.h"
#include "Support/TempDir.h"

namespace {

using TestSupport::Shot;

// From PalmCove's start: turn round, walk down to the beach, step right, look at the boat, use it.
constexpr const char* Script = R"(0.5 mouse move 1800 0
1.0 key down w
3.0 key up w
3.1 key down d
3.55 key up d
3.8 mouse move 0 -200
4.3 key down e
4.4 key up e
)";

struct Counts {
    int green = 0, veil = 0, sea = 0;
};

// Pixels in a square of half-size r around (cx, cy) (pixels, y from the top).
Counts Around(const Shot& shot, int cx, int cy, int r) {
    Counts c;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= shot.w || y >= shot.h) continue;
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.w) + static_cast<std::size_t>(x)) * 4;
            const int red = shot.rgba[i], green = shot.rgba[i + 1], blue = shot.rgba[i + 2];
            if (green > red + 25 && green > blue + 10) ++c.green;
            if (red > 165 && green > 165 && blue > 165 && std::abs(red - blue) < 40) ++c.veil;
            if (blue > red + 40) ++c.sea;
        }
    return c;
}

TEST(WindowTravelTest, TheBoatOpensTheMapWithTheNearIslandFoundAndTheFarOnesVeiled) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    TestSupport::TempDir dir;
    std::ofstream(dir.path() / "travel.txt") << Script;
    const std::string shot = (dir.path() / "travel.png").string(), state = (dir.path() / "state.json").string();
    auto r = TestSupport::RunGame({"--scene", "1", "--fixed-dt", "0.016666667", "--size", "1280x720", "--data-dir",
                                   (dir.path() / "data").string(), "--input-script", (dir.path() / "travel.txt").string(),
                                   "--frames", "300", "--screenshot", shot, "--state-out", state, "--mute"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json snapshot = nlohmann::json::parse(TestSupport::ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot["travel"]["mapOpen"].get<bool>()) << snapshot["player"].dump();
    EXPECT_EQ(snapshot["travel"]["reachable"], nlohmann::json::array({"Driftwood"}));

    const Shot picture = Shot::Read(shot);
    ASSERT_EQ(picture.w, 1280);
    // The chart is drawn 2/3 of its 1920 x 1080 layout, centred; islands at their map places.
    auto at = [](float x, float y) { return std::pair<int, int>(640 + static_cast<int>(x * 2 / 3), 353 - static_cast<int>(y * 2 / 3)); };
    const auto [dx, dy] = at(-40, 160);   // Driftwood, reachable by raft
    const auto [wx, wy] = at(200, 60);    // Windward, needs the sail
    const auto [ex, ey] = at(260, -180);  // Emberpeak, needs the boat
    const Counts found = Around(picture, dx, dy, 30), windward = Around(picture, wx, wy, 30), ember = Around(picture, ex, ey, 30);
    EXPECT_GT(found.green, 600) << "the near island is drawn";
    EXPECT_LT(found.veil, 200);
    for (const Counts* veiled : {&windward, &ember}) {
        EXPECT_GT(veiled->veil, 1000) << "far islands are under the chart's fog";
        EXPECT_LT(veiled->green, 100);
    }
    EXPECT_GT(Around(picture, 560, 520, 20).sea + Around(picture, 900, 200, 20).sea, 1000) << "over the sea chart";
}

}  // namespace
