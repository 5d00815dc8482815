// Scene 2 played by the real executable in a window: the player walks, jumps, looks
// down at the ground ahead and holds dig on it, then taps the hand to put the block
// back; a mid-dig screenshot must show the cracks, and the state snapshot must show
// the player where the walk took it and the block back in its cell.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

// At a fixed 1/60 s: land, walk, jump, look straight down, dig.
constexpr const char* PlayScript = R"(# walk forward for half a second, then jump
1.5 key down w
2.0 key up w
2.3 key down space
2.4 key up space
# look 45 degrees down at the ground ahead (0.1 degree a pixel)
3.0 mouse move 0 -450
# hold dig until the block breaks: the first hit lands at about 4.3 s, the fifth
# breaks it at about 6.5 s; its drop flies into the first quick-bar slot
4.0 mouse down leftButton
7.0 mouse up leftButton
# a tap of the hand puts the block from the quick bar back into the hole
8.5 mouse down leftButton
8.55 mouse up leftButton
9.0 quit
)";
constexpr int FrameBeforeDig = 230;  // 3.83 s: looking down, not digging yet
constexpr int FrameAfterDig = 490;   // 8.17 s: the block is gone, its drop in the quick bar (from 7.7 s)
constexpr int FrameMidDig = 324;     // 5.4 s: about half of the dig time gone
constexpr const char* Size = "640x360";

struct Shot {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // Pixels that changed clearly (summed channel difference over 60), outside a box
    // given in fractions of the picture (y from the top).
    long ChangedOutside(const Shot& other, float x0, float y0, float x1, float y1) const {
        long changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
                const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
                if (fx >= x0 && fx <= x1 && fy >= y0 && fy <= y1) continue;
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                int d = 0;
                for (std::size_t c = 0; c < 3; ++c) d += std::abs(static_cast<int>(rgba[i + c]) - static_cast<int>(other.rgba[i + c]));
                if (d > 60) ++changed;
            }
        return changed;
    }
};

class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
        std::ofstream(dir / "play.txt") << PlayScript;
    }
    // One run of scene 2 from a fresh data folder; returns the state snapshot.
    nlohmann::json Run(const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--scene", "2", "--fixed-dt", "0.0166666667", "--size", Size,
                                         "--data-dir", (dir / (name + "-data")).string(), "--state-out",
                                         (dir / (name + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = TestSupport::RunGame(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")), nullptr, false);
    }
    Shot Load(const std::string& name) {
        Shot s;
        std::string error;
        EXPECT_TRUE(Engine::ReadPng((dir / name).string(), s.rgba, s.w, s.h, &error)) << error;
        return s;
    }
    TestSupport::TempDir dir;
};

TEST_F(WindowPlayTest, AScriptedSessionWalksJumpsDigsWithVisibleCracksAndPlacesTheBlockBack) {
    const std::string script = (dir / "play.txt").string();
    const nlohmann::json landed = Run("landed", {"--frames", "60"});
    const nlohmann::json aimed = Run("before", {"--input-script", script, "--frames", std::to_string(FrameBeforeDig),
                                                 "--screenshot", (dir / "before.png").string()});
    const nlohmann::json dug = Run("dug", {"--input-script", script, "--frames", std::to_string(FrameAfterDig)});
    const nlohmann::json played = Run("played", {"--input-script", script, "--screenshot", (dir / "mid.png").string(),
                                                 "--screenshot-frame", std::to_string(FrameMidDig)});

    ASSERT_TRUE(landed.contains("player") && played.contains("player")) << played.dump();
    const auto& from = landed["player"]["position"];
    const auto& to = played["player"]["position"];
    const double walked = std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>());
    EXPECT_GT(walked, 1.0) << "the player walked from " << from.dump() << " to " << to.dump();
    EXPECT_GT(to[1].get<double>(), 0.0) << "and still stands on the land";
    // The broken block's drop flew to the player, the aim went past the empty cell,
    // and the tap put the block back where it was: the aim rests on it again and the
    // quick bar is empty.
    ASSERT_TRUE(aimed["player"]["aim"].is_object()) << aimed.dump();
    const auto& dugCell = aimed["player"]["aim"]["cell"];
    ASSERT_TRUE(dug["inventories"]["quickBar"].is_array()) << dug.dump();
    EXPECT_EQ(dug["inventories"]["quickBar"][0]["quantity"], 1) << dug["inventories"].dump();
    EXPECT_NE(dug["player"]["aim"], aimed["player"]["aim"]) << "the dug cell is still aimed at: " << dug.dump();
    ASSERT_TRUE(played["player"]["aim"].is_object()) << played.dump();
    EXPECT_EQ(played["player"]["aim"]["cell"], dugCell) << played.dump();
    EXPECT_TRUE(played["inventories"]["quickBar"][0].is_null()) << played["inventories"].dump();

    const Shot before = Load("before.png");
    const Shot mid = Load("mid.png");
    ASSERT_EQ(before.w, mid.w);
    ASSERT_EQ(before.h, mid.h);
    ASSERT_GT(before.w, 0);
    // The view is the same in both shots; what changed is the cracks on the block
    // underfoot. The crosshair and the dig fill around it are left out.
    const long cracked = mid.ChangedOutside(before, 0.45f, 0.42f, 0.55f, 0.58f);
    EXPECT_GT(cracked, static_cast<long>(mid.w) * mid.h / 1000) << "no cracks on the block mid-dig";
    EXPECT_LT(cracked, static_cast<long>(mid.w) * mid.h / 10) << "more changed than cracks on one block: the view moved";
}

}  // namespace
