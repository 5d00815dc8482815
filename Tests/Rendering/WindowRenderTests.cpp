// Draws the demo scene in a real window (Xvfb and Mesa's software GL under the test
// script) and checks the screenshot the way a player would look at it.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "App/RenderDemoScene.h"
#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Support/TempDir.h"

namespace {

struct Rgb {
    float r, g, b;
};

class Picture {
public:
    bool Load(const std::string& path) { return Engine::ReadPng(path, _px, _w, _h); }
    int width() const { return _w; }
    int height() const { return _h; }
    // Mean colour of a box given in fractions of the picture (y from the top).
    Rgb Mean(float x0, float y0, float x1, float y1) const {
        // The fractions are cut down to whole pixels and the far edges are left out: on a 640 x
        // 360 picture, y from 0 to 0.04 covers rows 0 to 13. The box must hold at least one pixel,
        // as the sums are divided by the count.
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = static_cast<int>(y0 * _h); y < static_cast<int>(y1 * _h); ++y) {
            for (int x = static_cast<int>(x0 * _w); x < static_cast<int>(x1 * _w); ++x) {
                // Four bytes a pixel, row after row. The casts make the multiplication run in
                // std::size_t instead of int.
                const std::uint8_t* p = &_px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_w) + static_cast<std::size_t>(x)) * 4];
                r += p[0];
                g += p[1];
                b += p[2];
                ++n;
            }
        }
        return {static_cast<float>(r / n / 255.0), static_cast<float>(g / n / 255.0), static_cast<float>(b / n / 255.0)};
    }
    // Distinct colours in a box, coarsely quantised.
    std::size_t Colours(float x0, float y0, float x1, float y1) const {
        std::set<int> seen;
        for (int y = static_cast<int>(y0 * _h); y < static_cast<int>(y1 * _h); ++y) {
            for (int x = static_cast<int>(x0 * _w); x < static_cast<int>(x1 * _w); ++x) {
                const std::uint8_t* p = &_px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_w) + static_cast<std::size_t>(x)) * 4];
                // Keeps the top five bits of each channel and packs them into one number: (255,
                // 128, 7) becomes 31, 16, 0 and so 32256. Small differences in shade mostly fall
                // together, so a nearly flat area does not pass for a textured one.
                seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            }
        }
        return seen.size();
    }

private:
    std::vector<std::uint8_t> _px;
    int _w = 0, _h = 0;
};

// Sum of the three channel differences: 0 for equal colours, 3 between black and white.
float Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(WindowRenderTest, TexturedBlocksUnderTheSkyFadeIntoTheFog) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test script runs this under xvfb-run";
    TestSupport::TempDir dir;
    Engine::ApplicationOptions options;
    options.dataDir = dir.str();
    options.assetsDir = TOLVARIN_SOURCE_DIR "/Assets";
    options.scene = 2;
    options.frames = 3;
    options.fixedDt = 1.0 / 60.0;
    options.screenshot = (dir / "shot.png").string();
    options.width = 640;
    options.height = 360;
    Engine::Application app(options);
    int status = app.Run([](Engine::Runtime& runtime) {
        Tolvarin::App::RegisterScenes(runtime);
        // The number has to match options.scene, which picks the scene to run.
        runtime.RegisterScene(2, "RenderDemo", Tolvarin::App::BuildRenderDemoScene);
    });
    // Done before the first ASSERT, which would leave the function: the settings are global, and
    // the demo scene's must not carry over into later tests.
    Engine::RenderSettings::Reset();
    ASSERT_EQ(status, 0);

    Picture shot;
    ASSERT_TRUE(shot.Load(options.screenshot));
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 360);

    EXPECT_GT(shot.Colours(0, 0, 1, 1), 200u) << "not blank";

    Rgb top = shot.Mean(0, 0, 1, 0.04f);
    EXPECT_GT(top.b, top.r + 0.15f) << "sky blue along the top rows";
    EXPECT_GT(top.b, 0.6f);

    // The grass block sits in the middle of the view: textured, so many colours, and
    // nothing like the sky.
    Rgb centre = shot.Mean(0.42f, 0.5f, 0.5f, 0.62f);
    EXPECT_GT(shot.Colours(0.42f, 0.5f, 0.5f, 0.62f), 12u) << "a textured cube, not a flat fill";
    EXPECT_GT(Distance(centre, top), 0.3f);

    // The field at the bottom is grass green; just below the horizon it is fogged,
    // much nearer the fog colour.
    const Rgb fog{0.74f, 0.83f, 0.93f};
    // Both patches come from the left fifth of the picture, the near one from rows 331 to 359 and
    // the far one from rows 129 to 143.
    Rgb nearGround = shot.Mean(0.0f, 0.92f, 0.2f, 1.0f);
    Rgb farGround = shot.Mean(0.0f, 0.36f, 0.2f, 0.40f);
    EXPECT_GT(nearGround.g, nearGround.b) << "green grass near the camera";
    // Compared with the near patch rather than a fixed number: if the near grass is 0.8 from the
    // fog colour, the far field must be within 0.4 of it.
    EXPECT_LT(Distance(farGround, fog), Distance(nearGround, fog) * 0.5f) << "fog tints the far field";

    // Failed EXPECTs do not stop the test, so they all lead here, and the picture is copied out of
    // the temporary folder for a look. With the error code a failed copy does not throw and hide
    // the real failure.
    if (HasFailure()) {
        std::error_code ec;
        std::filesystem::copy_file(options.screenshot, "WindowRenderTest.png", std::filesystem::copy_options::overwrite_existing, ec);
        ADD_FAILURE() << "the screenshot is kept as WindowRenderTest.png in " << std::filesystem::current_path();
    }
}

}  // namespace

namespace {

// A camera draws into a render texture that a quad on screen shows, as the water
// trail does; then the context is "lost" and everything is rebuilt from the CPU copies.
TEST(WindowRenderTest, RenderTextureFeedsAMaterialAndSurvivesContextLoss) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test script runs this under xvfb-run";
    using namespace Engine;
    // No Application runs here, so the assets path, the backend and the runtime are set up by
    // hand, in that order.
    Paths::SetAssetsPath(TOLVARIN_SOURCE_DIR "/Assets");
    auto backend = CreateSdlBackend();
    BackendOptions bo;
    bo.width = 320;
    bo.height = 180;
    std::string error;
    ASSERT_TRUE(backend->Init(bo, error)) << error;
    {
        // The inner block makes the runtime, the renderer and the scene's locals go away before
        // the backend declared outside it.
        Runtime runtime(1.0 / 60.0);
        // Needs the backend's Init to have succeeded, as GL calls work only with a current
        // context.
        auto renderer = CreateGles3Renderer(error);
        ASSERT_TRUE(renderer) << error;

        auto target = std::make_shared<RenderTexture>(32, 32);
        auto* trail = GameObject::Create("TrailCamera")->AddComponent<Camera>();
        trail->SetTargetTexture(target);
        trail->SetClearFlags(CameraClearFlags::SolidColor);
        trail->SetBackgroundColor(Color(0.9f, 0.1f, 0.1f));
        // Puts this camera ahead of the main one, so the texture is filled before the quad shows
        // it.
        trail->SetDepth(-1);

        auto* eye = GameObject::Create("Main Camera")->AddComponent<Camera>();
        eye->SetClearFlags(CameraClearFlags::SolidColor);
        eye->SetBackgroundColor(Color(0.0f, 0.0f, 0.3f));
        eye->SetCullingMask(1u << 0);
        // The quad stays on layer 0, which only the main camera sees. If this camera drew it too,
        // the texture would be read while it is being drawn to, and GL leaves the result of that
        // undefined.
        trail->SetCullingMask(1u << 5);  // sees nothing but its clear colour

        auto quad = std::make_shared<Mesh>("quad");
        Primitives::Box(*quad, glm::vec3(-1.0f, -1.0f, 0.0f), glm::vec3(1.0f, 1.0f, 0.1f));
        auto shown = std::make_shared<Material>(Shader::Find("Unlit"), "shown");
        shown->SetMainTexture(target);
        auto* q = GameObject::Create("Quad");
        q->transform().SetPosition({0, 0, 3});
        q->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        q->AddComponent<MeshRenderer>()->SetSharedMaterial(shown);

        // Draws a frame and reads two pixels back: the middle, which the quad covers, and one near
        // the corner, which it does not reach. Running the same steps before and after the loss
        // makes the two results comparable.
        auto centreAndCorner = [&] {
            RenderPipeline::RenderFrame(*renderer, Screen::width(), Screen::height());
            std::vector<std::uint8_t> px;
            int w = 0, h = 0;
            EXPECT_TRUE(backend->ReadFrame(px, w, h));
            auto at = [&](int x, int y) {
                const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
                return std::array<int, 3>{p[0], p[1], p[2]};
            };
            return std::pair{at(w / 2, h / 2), at(2, 2)};
        };
        auto [centre, corner] = centreAndCorner();
        // The trail camera's clear colour is about 230 red and 26 blue out of 255, and the main
        // camera's blue is about 77, so these limits tell the two apart with room for rounding.
        EXPECT_GT(centre[0], 200) << "the quad shows what the trail camera drew";
        EXPECT_LT(centre[2], 60);
        EXPECT_GT(corner[2], 60) << "around it, the main camera's clear colour";
        EXPECT_EQ(renderer->lastFrame().cameras, 2);

        renderer->OnContextLost();
        EXPECT_EQ(renderer->lastFrame().meshesAlive, 1);
        auto [again, cornerAgain] = centreAndCorner();
        // The scene has not changed, so the pixel has to match exactly. That takes the shader, the
        // mesh and the render texture all being made again, with the trail camera filling the
        // texture once more.
        EXPECT_EQ(again, centre) << "rebuilt from the CPU copies";
        EXPECT_EQ(renderer->lastFrame().meshUploads, 1);
        // Called while the renderer and the backend still exist, before the block's end destroys
        // the locals.
        runtime.Shutdown();
    }
}

}  // namespace
