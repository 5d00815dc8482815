// The play screen's key legend drawn in a real window in every shipped language:
// the legend's corner holds drawn text, each language draws it differently, and the
// state snapshot names the locale and its font.
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/ImageFile.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

class WindowLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    }
    TestSupport::TempDir dir;
};

// The bottom-left corner where the legend sits, as light-pixel rows (text is near white).
std::vector<std::uint8_t> LegendPixels(const std::vector<std::uint8_t>& rgba, int w, int h) {
    std::vector<std::uint8_t> out;
    for (int y = h - 150; y < h - 16; ++y) {
        for (int x = 16; x < 420; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            out.push_back(rgba[i] > 200 && rgba[i + 1] > 200 && rgba[i + 2] > 200 ? 1 : 0);
        }
    }
    return out;
}

TEST_F(WindowLocaleTest, TheKeyLegendIsDrawnInEveryLanguage) {
    const struct {
        const char* code;
        const char* font;
    } locales[] = {{"en", "DejaVuSans"}, {"de", "DejaVuSans"}, {"fr", "DejaVuSans"}, {"es", "DejaVuSans"},
                   {"pt-BR", "DejaVuSans"}, {"ru", "DejaVuSans"}, {"ja", "ipag"}};
    std::map<std::string, std::vector<std::uint8_t>> legends;
    const char* keep = std::getenv("TOLVARIN_SHOTS");  // a folder to keep the screenshots in
    for (const auto& l : locales) {
        std::string shot = keep ? std::string(keep) + "/locale-" + l.code + ".png" : (dir / (std::string(l.code) + ".png")).string();
        auto state = dir / (std::string(l.code) + ".json");
        auto r = TestSupport::RunGame({"--data-dir", (dir / "data").string(), "--scene", "2", "--lang", l.code, "--frames", "4",
                                       "--fixed-dt", "0.02", "--screenshot", shot, "--state-out", state.string()});
        ASSERT_EQ(r.exitCode, 0) << l.code << ": " << r.err;
        auto snapshot = nlohmann::json::parse(TestSupport::ReadText(state));
        EXPECT_EQ(snapshot["locale"]["code"], l.code);
        EXPECT_NE(snapshot["locale"]["font"].get<std::string>().find(l.font), std::string::npos) << l.code;
        EXPECT_EQ(snapshot["locale"]["missingTexts"], 0) << l.code << ": every text the screen shows is translated";
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(Engine::ReadPng(shot, rgba, w, h, &error)) << error;
        auto legend = LegendPixels(rgba, w, h);
        std::size_t lit = 0;
        for (auto p : legend) lit += p;
        EXPECT_GT(lit, 100u) << l.code << ": the legend's text is drawn";
        for (const auto& [code, other] : legends) EXPECT_NE(legend, other) << l.code << " draws the same legend as " << code;
        legends[l.code] = legend;
    }
}

}  // namespace
