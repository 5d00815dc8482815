// The screens in a real window, scripted as a player would play: dig a block into
// the quick bar, press I, drag the stack by mouse from the quick bar into the grid,
// Esc back to play and pick a slot by its key. At 1280 x 720 and 1920 x 1080 the
// screenshot shows the inventory with the stack in its new slot, and the snapshot
// shows the stack moved, play resumed and the marker on the slot.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

// Reference-canvas (1920 x 1080) centres of quick-bar slot 0 and grid slots 4 and 5,
// from bottom-left, as the shipped layout places them.
constexpr float QuickSlot0[2] = {685.0f, 86.0f};
constexpr float GridSlot4[2] = {1125.0f, 808.0f};
constexpr float GridSlot5[2] = {1235.0f, 808.0f};

std::string Script(float scale) {
    auto at = [scale](const float (&p)[2]) {
        std::ostringstream s;
        s << p[0] * scale << " " << p[1] * scale;
        return s.str();
    };
    std::ostringstream s;
    // Dig the block ahead into the quick bar: fast digging (the creative boost) breaks it
    // in two hits, and its drop lands at about 6.1 s.
    s << "1.5 key down w\n2.0 key up w\n3.0 mouse move 0 -450\n4.0 mouse down leftButton\n5.2 mouse up leftButton\n";
    s << "8.0 key down i\n8.05 key up i\n";
    s << "8.5 mouse pos " << at(QuickSlot0) << "\n8.6 mouse down leftButton\n";
    s << "8.7 mouse pos " << (QuickSlot0[0] + 100) * scale << " " << (QuickSlot0[1] + 200) * scale << "\n";
    s << "8.9 mouse pos " << at(GridSlot5) << "\n9.0 mouse up leftButton\n";
    s << "9.5 key down escape\n9.55 key up escape\n9.8 key down 3\n9.85 key up 3\n10.2 quit\n";
    return s.str();
}

class WindowScreensTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    }
    TestSupport::TempDir dir;
};

TEST_P(WindowScreensTest, ADragFromTheQuickBarIntoTheGridIsSeenAndPlayComesBack) {
    const auto [w, h] = GetParam();
    const float scale = static_cast<float>(h) / 1080.0f;
    std::ofstream(dir / "play.txt") << Script(scale);
    const std::string shot = (dir / "inventory.png").string();
    auto r = TestSupport::RunGame({"--scene", "2", "--fixed-dt", "0.0166666667", "--size", std::to_string(w) + "x" + std::to_string(h),
                                   "--data-dir", (dir / "data").string(), "--input-script", (dir / "play.txt").string(),
                                   "--state-out", (dir / "state.json").string(), "--screenshot", shot, "--screenshot-frame", "560"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json state = nlohmann::json::parse(TestSupport::ReadText(dir / "state.json"), nullptr, false);
    ASSERT_TRUE(state.contains("ui")) << state.dump();
    const nlohmann::json& ui = state["ui"];
    EXPECT_TRUE(ui["quickBar"]["slots"].empty()) << ui.dump();
    ASSERT_TRUE(ui["mainGrid"]["slots"].contains("Slot 5")) << ui.dump();
    EXPECT_EQ(ui["mainGrid"]["slots"]["Slot 5"]["quantity"], 1);
    EXPECT_TRUE(ui["open"].empty()) << "Esc closed the inventory";
    EXPECT_EQ(state["gameState"]["state"], "Gameplay");
    // (The capture itself depends on the window's focus, which parallel window runs share;
    // the headless scene test checks it.)
    EXPECT_TRUE(state["gameState"]["playerInput"]) << "play resumes";
    EXPECT_EQ(ui["quickBar"]["selected"], 2) << "key 3 moved the marker";

    std::vector<std::uint8_t> rgba;
    int sw = 0, sh = 0;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, rgba, sw, sh, &error)) << error;
    ASSERT_EQ(sw, w);
    // Mean colour of a small box around a reference point (y from the bottom).
    auto mean = [&](const float (&p)[2]) {
        const int cx = static_cast<int>(p[0] * scale), cy = sh - static_cast<int>(p[1] * scale);
        const int half = static_cast<int>(24 * scale);
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int y = cy - half; y < cy + half; ++y)
            for (int x = cx - half; x < cx + half; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)) * 4;
                for (int c = 0; c < 3; ++c) sum[c] += rgba[i + static_cast<std::size_t>(c)];
                ++n;
            }
        return std::vector<double>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    const auto empty = mean(GridSlot4), filled = mean(GridSlot5);
    const double diff = std::abs(empty[0] - filled[0]) + std::abs(empty[1] - filled[1]) + std::abs(empty[2] - filled[2]);
    EXPECT_GT(diff, 40.0) << "slot 5 shows the moved block's icon, slot 4 is an empty frame";
    EXPECT_LT(empty[0] + empty[1] + empty[2], 3 * 90.0) << "the grid is drawn in the dark slot frames";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WindowScreensTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
