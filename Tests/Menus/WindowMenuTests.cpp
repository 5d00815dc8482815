// The game started with no flags in a real window: the main menu's title and buttons
// over the island under a daytime sky, and the menu in the snapshot.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Support/Process.h"
#include "Support/Screenshot.h"
#include "Support/TempDir.h"

namespace {

// Pixels close to a colour inside a box given in fractions of the picture (y from the top).
long CountNear(const TestSupport::Shot& shot, int r, int g, int b, float x0, float y0, float x1, float y1) {
    long count = 0;
    for (int y = static_cast<int>(y0 * shot.h); y < static_cast<int>(y1 * shot.h); ++y)
        for (int x = static_cast<int>(x0 * shot.w); x < static_cast<int>(x1 * shot.w); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.w) + static_cast<std::size_t>(x)) * 4;
            if (std::abs(shot.rgba[i] - r) + std::abs(shot.rgba[i + 1] - g) + std::abs(shot.rgba[i + 2] - b) < 60) ++count;
        }
    return count;
}

TEST(WindowMenu, APlainStartShowsTheTitleAndButtonsOverTheIsland) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    TestSupport::TempDir dir;
    // NOTE: Mesa and the sanitizer runtime keep a few bytes past exit on this path;
    // leaks are checked by the headless runs, this test looks at the picture.
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string savedLsan = lsan ? lsan : "";
    setenv("LSAN_OPTIONS", (savedLsan + (savedLsan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    const std::string shot = (dir / "menu.png").string(), state = (dir / "state.json").string();
    auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--frames", "60", "--fixed-dt", "0.02", "--mute",
                                   "--screenshot", shot, "--state-out", state});
    if (lsan) setenv("LSAN_OPTIONS", savedLsan.c_str(), 1);
    else unsetenv("LSAN_OPTIONS");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const auto snapshot = nlohmann::json::parse(TestSupport::ReadText(state), nullptr, false);
    ASSERT_TRUE(snapshot.is_object());
    EXPECT_EQ(snapshot["scene"], 0);
    EXPECT_EQ(snapshot["menu"]["screen"], "main");
    EXPECT_EQ(snapshot["menu"]["alpha"], 1.0) << "the menu has faded in";
    EXPECT_EQ(snapshot["menuBackdrop"]["island"], "PalmCove");

    const TestSupport::Shot picture = TestSupport::Shot::Read(shot);
    ASSERT_EQ(picture.w, 1280);
    // The title in the accent gold across the top middle.
    EXPECT_GT(CountNear(picture, 242, 194, 79, 0.3f, 0.08f, 0.7f, 0.25f), 3000) << "the title is drawn";
    // The button frames' blue in the left column.
    EXPECT_GT(CountNear(picture, 47, 88, 152, 0.08f, 0.4f, 0.35f, 0.8f), 20000) << "the buttons are drawn";
    // Sky above, blue over red in the top-right corner.
    const std::size_t corner = (static_cast<std::size_t>(picture.h / 16) * static_cast<std::size_t>(picture.w) +
                                static_cast<std::size_t>(picture.w - picture.w / 16)) * 4;
    EXPECT_GT(picture.rgba[corner + 2], picture.rgba[corner]) << "a daytime sky";
}

}  // namespace
