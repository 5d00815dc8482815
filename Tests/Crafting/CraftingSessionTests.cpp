// The scripted crafting session run by the real executable: headless, its snapshot
// shows the log and planks spent and the workbench in the inventory; in a window,
// mid-craft, the crafting panel stands beside the inventory with its progress fill.
// TOLVARIN_TEST_SHOTS=DIR keeps the screenshots there for a look.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Crafting/CraftingSession.h"
#include "Support/Process.h"
#include "Support/Screenshot.h"
#include "Support/TempDir.h"

namespace {

using namespace TestSupport::CraftingSession;

class CraftingSessionTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EquipmentSession::WriteQuickBar(dir / "data"); }
    // width: the window's (16:9); the headless run is 1280 wide.
    nlohmann::json Run(std::vector<std::string> extra, int width = 1280) {
        std::ofstream(dir / "play.txt") << Script(width);
        std::vector<std::string> args = {"--scene", "2", "--fixed-dt", FixedDt, "--data-dir", (dir / "data").string(),
                                         "--input-script", (dir / "play.txt").string(), "--state-out", (dir / "state.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = TestSupport::RunGame(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(TestSupport::ReadText(dir / "state.json"), nullptr, false);
    }
    TestSupport::TempDir dir;
};

TEST_F(CraftingSessionTest, TheLogBecomesPlanksAndThePlanksAWorkbench) {
    const nlohmann::json state = Run({"--headless"});
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(Count(state, "main", "301_Workbench"), 1) << "the crafted one: " << state["inventories"].dump();
    EXPECT_EQ(Count(state, "quickBar", "301_Workbench"), 1) << "beside the one the bar held";
    for (const char* inventory : {"main", "quickBar"}) {
        EXPECT_EQ(Count(state, inventory, "9_Planks"), 0) << "the planks were spent: " << state["inventories"].dump();
        EXPECT_EQ(Count(state, inventory, "8_Log"), 0) << "the log was spent";
    }
    const auto& craft = state["ui"]["craft"];
    EXPECT_TRUE(craft["open"]) << craft.dump();
    EXPECT_EQ(craft["station"], "hands");
    EXPECT_TRUE(craft["inProgress"].empty());
}

class WindowCraftingSessionTest : public CraftingSessionTest {};

TEST_F(WindowCraftingSessionTest, ThePanelShowsBesideTheInventoryWithTheCraftsProgress) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    const auto shot = dir / "crafting.png";
    // A small window keeps the software renderer quick; the clicks scale with it.
    constexpr int Width = 640, Height = 360;
    const nlohmann::json state = Run({"--size", "640x360", "--frames", std::to_string(FrameWorkbenchHalfway), "--screenshot", shot.string()}, Width);
    const auto& craft = state["ui"]["craft"];
    ASSERT_TRUE(craft["crafting"]) << craft.dump();
    EXPECT_GT(craft["progress"].get<double>(), 0.3);
    EXPECT_LT(craft["progress"].get<double>(), 0.7);
    ASSERT_EQ(craft["inProgress"].size(), 1u);
    EXPECT_EQ(craft["inProgress"][0]["result"], "Workbench");
    if (const char* keep = std::getenv("TOLVARIN_TEST_SHOTS"); keep && *keep)
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "crafting.png", std::filesystem::copy_options::overwrite_existing);
    const TestSupport::Shot picture = TestSupport::Shot::Read(shot.string());
    ASSERT_EQ(picture.w, Width);
    // The craft button's fill: the left half of the button is the accent colour, the
    // right half is not (y from the top).
    auto pixel = [&](int x, int yFromTop) {
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * Width + static_cast<std::size_t>(x)) * 4;
        return glm::ivec3(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]);
    };
    const float scale = static_cast<float>(Width) / 1280.0f;
    const int buttonY = Height - static_cast<int>((CraftButton.y + 14.0f) * scale);
    const glm::ivec3 filled = pixel(static_cast<int>((CraftButton.x - 100.0f) * scale), buttonY);
    const glm::ivec3 empty = pixel(static_cast<int>((CraftButton.x + 100.0f) * scale), buttonY);
    EXPECT_GT(filled.x - filled.z, 60) << "an amber fill on the left half";
    EXPECT_LT(empty.x - empty.z, filled.x - filled.z - 40) << "no fill on the right half";
}

}  // namespace
