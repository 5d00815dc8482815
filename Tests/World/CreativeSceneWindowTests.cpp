// Scene 2 in a real window: a generated creative world with sky above and land below.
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

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The mean colour of a band of rows.
Rgb Band(const std::vector<std::uint8_t>& rgba, int w, int fromRow, int toRow) {
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            r += rgba[i];
            g += rgba[i + 1];
            b += rgba[i + 2];
            ++n;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST(CreativeSceneWindow, ShowsTerrainUnderTheSky) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    TestSupport::TempDir dir;
    // NOTE: Mesa and the sanitizer runtime keep a few bytes past exit on this path;
    // leaks are checked by the headless runs, this test looks at the picture.
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string savedLsan = lsan ? lsan : "";
    setenv("LSAN_OPTIONS", (savedLsan + (savedLsan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    const std::string shot = (dir / "s.png").string();
    const std::string state = (dir / "state.json").string();
    auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--scene", "2", "--seed", "7", "--frames", "30",
                                   "--fixed-dt", "0.02", "--screenshot", shot, "--state-out", state});
    if (lsan) setenv("LSAN_OPTIONS", savedLsan.c_str(), 1);
    else unsetenv("LSAN_OPTIONS");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, rgba, w, h, &error)) << error;
    const Rgb sky = Band(rgba, w, 0, h / 10);
    const Rgb land = Band(rgba, w, h * 8 / 10, h);
    EXPECT_GT(sky.b, sky.r) << "blue sky at the top";
    EXPECT_GT(land.g, land.b) << "green, textured land at the bottom";
    EXPECT_GT(std::abs(land.g - sky.g) + std::abs(land.b - sky.b), 40) << "the land is not just more sky";

    // The snapshot tells what the window's last frame drew.
    std::ifstream in(state);
    const auto snapshot = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(snapshot.is_object() && snapshot.contains("render")) << state;
    const auto& render = snapshot["render"];
    EXPECT_EQ(render.value("renderer", ""), "gles3");
    EXPECT_GT(render.value("drawCalls", 0), 10);
    EXPECT_GT(render.value("triangles", 0LL), 10000LL) << "the terrain's triangles are counted";
}

}  // namespace
