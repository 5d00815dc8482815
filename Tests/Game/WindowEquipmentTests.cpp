// The equipment bar in a real window: a screenshot with the axe in hand shows it in
// the lower right of the view, one with the workbench selected shows its placement
// preview on the ground ahead.
// TOLVARIN_TEST_SHOTS=DIR keeps the screenshots there for a look.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Game/EquipmentSession.h"
#include "Support/Process.h"
#include "Support/Screenshot.h"
#include "Support/TempDir.h"

namespace {

using namespace TestSupport::EquipmentSession;

using TestSupport::Shot;

class WindowEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
        std::ofstream(dir / "play.txt") << ShowScript;
        WriteQuickBar(dir / "seed");
    }
    nlohmann::json Run(const std::string& name, std::vector<std::string> extra) {
        const auto data = dir / (name + "-data");
        std::filesystem::copy(dir / "seed", data, std::filesystem::copy_options::recursive);
        std::vector<std::string> args = {"--scene", "2", "--fixed-dt", FixedDt, "--size", "640x360", "--data-dir", data.string(),
                                         "--input-script", (dir / "play.txt").string(), "--state-out",
                                         (dir / (name + ".json")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = TestSupport::RunGame(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / (name + ".json")), nullptr, false);
    }
    Shot Load(const std::string& name) {
        if (const char* keep = std::getenv("TOLVARIN_TEST_SHOTS"); keep && *keep)
            std::filesystem::copy_file(dir / name, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
        return Shot::Read((dir / name).string());
    }
    TestSupport::TempDir dir;
};

TEST_F(WindowEquipmentTest, TheAxeShowsInTheLowerRightAndTheWorkbenchPreviewAhead) {
    // Just before the axe is chosen the hand is empty; just after, it holds the axe.
    const auto empty = Run("empty", {"--frames", std::to_string(FrameShowEmpty), "--screenshot", (dir / "empty.png").string()});
    const auto axe = Run("axe", {"--frames", std::to_string(FrameShowAxe), "--screenshot", (dir / "axe.png").string()});
    const auto preview = Run("preview", {"--frames", std::to_string(FrameShowPreview), "--screenshot", (dir / "preview.png").string()});
    EXPECT_TRUE(empty["player"]["inHand"].is_null()) << empty["player"].dump();
    ASSERT_EQ(axe["player"]["inHand"]["id"], AxeId) << axe["player"].dump();
    // In the view: right of and below the eye, ahead of it.
    const auto& view = axe["player"]["inHand"]["view"];
    EXPECT_GT(view[0].get<double>(), 0.1);
    EXPECT_LT(view[1].get<double>(), -0.1);
    EXPECT_GT(view[2].get<double>(), 0.3);
    ASSERT_TRUE(preview["player"]["preview"].is_object()) << preview["player"].dump();
    EXPECT_EQ(preview["player"]["preview"]["shown"], true);

    const Shot before = Load("empty.png");
    const Shot held = Load("axe.png");
    const Shot placing = Load("preview.png");
    ASSERT_GT(before.w, 0);
    ASSERT_EQ(before.w, held.w);
    ASSERT_EQ(before.w, placing.w);
    // The same view with and without the axe: what changed is in the lower right (and
    // the quick bar's marker, in the bottom row, moved to the axe's slot).
    const long lowerRight = held.ChangedInside(before, 0.55f, 0.5f, 1.0f, 0.84f);
    const long elsewhere = held.ChangedInside(before, 0.0f, 0.0f, 0.45f, 0.84f) + held.ChangedInside(before, 0.45f, 0.0f, 1.0f, 0.4f);
    EXPECT_GT(lowerRight, static_cast<long>(held.w) * held.h / 200) << "no axe in the lower right";
    EXPECT_LT(elsewhere, lowerRight / 4) << "more than the hand changed";
    // The preview tints the place ahead, in the middle of the view.
    EXPECT_GT(placing.ChangedInside(held, 0.3f, 0.45f, 0.7f, 1.0f), static_cast<long>(held.w) * held.h / 200) << "no preview ahead";
}

}  // namespace
