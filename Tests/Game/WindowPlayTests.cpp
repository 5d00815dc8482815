// Scene 2 played by the real executable in a window: the player walks, jumps, looks
// down at the ground ahead and holds dig on it, then taps the hand to put the block
// back; a mid-dig screenshot must show the cracks, and the state snapshot must show
// the player where the walk took it and the block back in its cell.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Game/PlaySession.h"
#include "Support/Process.h"
#include "Support/Screenshot.h"
#include "Support/TempDir.h"

namespace {

using namespace TestSupport::PlaySession;

constexpr const char* Size = "640x360";

using TestSupport::Shot;

class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
        std::ofstream(dir / "play.txt") << TestSupport::PlaySession::Script;
    }
    // One run of scene 2 from a fresh data folder; returns the state snapshot.
    nlohmann::json Run(const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--scene", "2", "--fixed-dt", TestSupport::PlaySession::FixedDt, "--size", Size,
                                         "--data-dir", (dir / (name + "-data")).string(), "--state-out",
                                         (dir / (name + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = TestSupport::RunGame(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")), nullptr, false);
    }
    Shot Load(const std::string& name) { return Shot::Read((dir / name).string()); }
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

    ExpectTheBlockWentAndCameBack(landed, aimed, dug, played);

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
