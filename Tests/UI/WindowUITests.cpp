// A test screen drawn in a real window: the UI pass through the GLES renderer under
// a virtual X server. Skipped where there is no display. The drawing runs in a child
// run of this test binary without leak checks: Mesa's driver keeps allocations that
// the sanitizer cannot name once the window is gone.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/UIRenderPass.h"
#include "Support/Process.h"
#include "UI/UITestSupport.h"

using namespace Engine;

namespace {

// The environment variable is both the switch and the output path. SetUp can stop at several
// points, and TearDown tells how far it got by whether backend is set.
class UIScreenDrawing : public TestSupport::UIFixture {
protected:
    void SetUp() override {
        const char* shot = std::getenv("TOLVARIN_UI_SHOT");
        // Unset and empty both skip, before the runtime or a window is made, so a plain run of the
        // binary passes over this test.
        if (!shot || !*shot) GTEST_SKIP() << "the drawing half of WindowUITest; runs only as its child";
        shotPath = shot;
        UIFixture::SetUp();
        // The backend has to be initialised before the renderer is created, because GLES calls
        // need the context that comes with the window.
        backend = CreateSdlBackend();
        std::string error;
        ASSERT_TRUE(backend->Init(BackendOptions{}, error)) << error;
        renderer = CreateGles3Renderer(error);
        ASSERT_TRUE(renderer) << error;
        Renderer::SetCurrent(renderer.get());
    }
    void TearDown() override {
        // The global pointer is cleared before its renderer goes, so nothing can reach a destroyed
        // one through it.
        Renderer::SetCurrent(nullptr);
        // GoogleTest calls TearDown even after a skip in SetUp. No backend means the base SetUp
        // did not run, so there is nothing to take down.
        if (!backend) return;
        UIFixture::TearDown();
        // The scene goes first, while its renderer still lives; then the renderer, while its
        // window still lives; then the window.
        renderer.reset();
        backend.reset();
    }
    std::string shotPath;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Renderer> renderer;
};

// The positions, sizes and colours here are a contract with the parent test below, which probes
// fixed points of the saved picture. Moving a widget means moving its probe too.
TEST_F(UIScreenDrawing, TestScreen) {
    auto* bg = CreateUIObject("Background", Root())->gameObject()->AddComponent<Image>();
    bg->rectTransform()->Stretch();
    bg->SetColor({0.1f, 0.1f, 0.15f, 1.0f});
    auto* title = CreateUIObject("Title", Root())->gameObject()->AddComponent<Text>();
    title->rectTransform()->SetSizeDelta({800, 120});
    title->rectTransform()->SetAnchoredPosition({0, 220});
    title->SetFontSize(72);
    title->SetBold(true);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetText("Tolvarin Ωж");
    auto* play = MakeButton("Play", Root(), {-200, -100}, {240, 80}, nullptr);
    play->targetGraphic()->SetColor({0.2f, 0.6f, 0.25f, 1.0f});
    auto* label = CreateUIObject("Label", play->GetComponent<RectTransform>())->gameObject()->AddComponent<Text>();
    label->rectTransform()->Stretch();
    label->SetFontSize(36);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("Play");
    auto* fill = Panel("Cooldown", Root(), {250, -100}, {160, 160});
    fill->SetColor({0.9f, 0.1f, 0.1f, 1.0f});
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);

    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        runtime->Step();
        backend->ClearFrame(0, 0, 0);
        RenderPipeline::RenderFrame(*renderer, Screen::width(), Screen::height());
    }
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // The picture is read back while the window is still open, since TearDown destroys it.
    ASSERT_TRUE(backend->ReadFrame(rgba, w, h));
    std::string error;
    ASSERT_TRUE(WritePng(shotPath, rgba, w, h, &error)) << error;
    EXPECT_GT(UIRenderPass::lastDrawCalls(), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "nothing failed on the way";
}

class WindowUITest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    }
    // RGBA of a screen point (origin bottom-left).
    glm::ivec4 Pixel(glm::vec2 p) const {
        // PNG rows run from the top while screen points count from the bottom, so y is flipped: in
        // a picture 720 high, y 20 is row 720 - 1 - 20 = 699. Points outside the picture are not
        // checked for.
        int x = static_cast<int>(p.x), y = h - 1 - static_cast<int>(p.y);
        // Four bytes a pixel, row by row: point (20, 20) of a 1280 x 720 picture starts at (699 *
        // 1280 + 20) * 4 = 3578960. The casts come before the product, so it is worked out in
        // std::size_t.
        std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    static glm::vec2 Center(glm::vec2 offset) { return glm::vec2(640.0f, 360.0f) + offset; }
    TestSupport::TempDir dir;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
};

// The parent starts its own binary again for one test, then judges the PNG that the child leaves
// behind. The two halves share nothing but that file.
TEST_F(WindowUITest, ATestScreenShowsReadableTextButtonsAndAFilledImage) {
    std::string shot = (dir / "ui-screen.png").string();
    // On Linux this link names the running executable, so the child is the same build wherever it
    // lies.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Going through env sets both variables for the child alone, so leak checks stay as they were
    // in this process.
    auto r = TestSupport::RunProcess("/usr/bin/env", {"ASAN_OPTIONS=detect_leaks=0", "TOLVARIN_UI_SHOT=" + shot, self,
                                                      "--gtest_filter=UIScreenDrawing.TestScreen"});
    // A skipped test also exits with 0, so this does not prove that anything was drawn; reading
    // the file below does.
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::string error;
    ASSERT_TRUE(ReadPng(shot, rgba, w, h, &error)) << error;
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    // Background, the button's green, the filled half red and the empty half not.
    EXPECT_LT(Pixel({20, 20}).x, 60);
    // The button is centred at (440, 260) and covers x 320 to 560 and y 220 to 300. This point,
    // (340, 290), lies in its top left corner, clear of the centred label.
    glm::ivec4 button = Pixel(Center({-300, -70}));
    EXPECT_GT(button.y, button.x + 40);
    // The image spans x 810 to 970 and is half filled, so the edge is at x 890. The probes at x
    // 850 and 930 lie 40 pixels to either side of it.
    glm::ivec4 filled = Pixel(Center({210, -100}));
    EXPECT_GT(filled.x, 180);
    EXPECT_LT(filled.y, 80);
    EXPECT_LT(Pixel(Center({290, -100})).x, 60);
    // The title and the button label: many bright pixels, far from a solid block.
    auto brightShare = [&](Rect area) {
        // Every second pixel in both directions is enough for a share: the title's 680 x 100 area
        // gives 340 * 50 = 17000 samples. Red is the channel tested, as it is low in both the
        // background and the button but high in white text.
        int bright = 0, total = 0;
        for (float y = area.y; y < area.yMax(); y += 2.0f) {
            for (float x = area.x; x < area.xMax(); x += 2.0f) {
                ++total;
                if (Pixel({x, y}).x > 200) ++bright;
            }
        }
        return static_cast<float>(bright) / static_cast<float>(total);
    };
    float title = brightShare({300, 530, 680, 100});
    EXPECT_GT(title, 0.05f);
    EXPECT_LT(title, 0.5f);
    // The area runs from (360, 245) to (520, 275), centred on the button and well inside it, so
    // its edges and the background do not count.
    float label = brightShare(Rect{Center({-280, -115}).x, Center({-280, -115}).y, 160, 30});
    EXPECT_GT(label, 0.05f);
    EXPECT_LT(label, 0.6f);
}

}  // namespace
