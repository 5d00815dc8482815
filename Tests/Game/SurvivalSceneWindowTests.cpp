// Scene 1 in a real window: the default island's ground below, sky and trees above.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

TEST(WindowSurvivalScene, ShowsTheIslandUnderTheSky) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    TestSupport::TempDir dir;
    // NOTE: Mesa and the sanitizer runtime keep a few bytes past exit on this path;
    // leaks are checked by the headless runs, this test looks at the picture.
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string savedLsan = lsan ? lsan : "";
    setenv("LSAN_OPTIONS", (savedLsan + (savedLsan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    const std::string shot = (dir / "s.png").string();
    auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--scene", "1", "--frames", "30", "--fixed-dt",
                                   "0.02", "--screenshot", shot});
    if (lsan) setenv("LSAN_OPTIONS", savedLsan.c_str(), 1);
    else unsetenv("LSAN_OPTIONS");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, rgba, w, h, &error)) << error;
    // Share of pixels in a band of rows that pass a test.
    auto share = [&](int fromRow, int toRow, auto pass) {
        long long hits = 0, all = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < w; ++x, ++all) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
                if (pass(p[0], p[1], p[2])) ++hits;
            }
        return static_cast<double>(hits) / static_cast<double>(all);
    };
    const double sky = share(0, h / 3, [](int r, int g, int b) { return b > r + 30 && b > g; });
    const double leaves = share(0, h / 2, [](int r, int g, int b) { return g > r + 20 && g > b + 20; });
    const double ground = share(h * 3 / 4, h, [](int r, int g, int b) { return (g > b + 20) || (r > b + 20 && g > b + 20); });
    EXPECT_GT(sky, 0.15) << "open sky above the island";
    EXPECT_GT(leaves, 0.03) << "trees or grassy hills in view";
    EXPECT_GT(ground, 0.6) << "grass or sand underfoot";
}

}  // namespace
