/*
 * Parses shader text, loads images and projects points through a camera without drawing a frame,
 * and compares the results with values worked out by hand. Include files reach the parser through
 * a callback: FakeInclude serves them from g_files, which a parsing test fills before it calls
 * TryParse. The shipped shaders and the camera need the runtime fixture instead. Refused input is
 * checked by its false result and, for the parser, by the reason in the error text.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Support/RuntimeFixture.h"
#include "Support/TempDir.h"

using namespace Engine;

namespace {

// Global because the callback is a plain function that captures nothing. Each test assigns the
// whole map, so no file is left over from another.
std::map<std::string, std::string> g_files;
// A name not in the map returns false with an error, and that text has to come through in the
// parser's own error, as the missing-file case below checks.
bool FakeInclude(const std::string& file, std::string& text, std::string& error) {
    auto it = g_files.find(file);
    if (it == g_files.end()) {
        error = "missing";
        return false;
    }
    text = it->second;
    return true;
}

TEST(ShaderTest, StateLinesDefaultsAndIncludesAreRead) {
    // The first file includes the second before its own line, so b has to come out ahead of a.
    g_files = {{"A.glsl", "#include \"B.glsl\"\nfloat a;\n"}, {"B.glsl", "float b;\n"}};
    std::shared_ptr<Shader> s;
    std::string error;
    ASSERT_TRUE(Shader::TryParse("T",
                                 "// Water: see-through\n// queue: Transparent\n// blend: alpha\n// zwrite: off\n// cull: off\n// fog: covers\n"
                                 "// offset: -1 -2\n// default _Color: 1 0.5 0 1\n// default _Cutoff: 0.25\n#version 300 es\n#include \"A.glsl\"\nvoid main() {}\n",
                                 FakeInclude, s, error))
        << error;
    EXPECT_EQ(s->state().queue, RenderQueue::Transparent);
    EXPECT_EQ(s->state().blend, BlendMode::Alpha);
    EXPECT_FALSE(s->state().zWrite);
    EXPECT_EQ(s->state().cull, CullMode::Off);
    EXPECT_TRUE(s->state().fogCovers);
    // The offset line carries two numbers, -1 and -2, and the units are the second.
    EXPECT_EQ(s->state().offsetUnits, -2.0f);
    EXPECT_EQ(s->defaults().Find(PropertyToID("_Color"))->vector, glm::vec4(1, 0.5f, 0, 1));
    // A default with a single number is read from the vector's x.
    EXPECT_EQ(s->defaults().Find(PropertyToID("_Cutoff"))->vector.x, 0.25f);
    EXPECT_NE(s->source().find("float b;\nfloat a;"), std::string::npos) << "nested includes in order";
    EXPECT_EQ(s->source().find("#version"), std::string::npos) << "the loader writes its own version line";
}

TEST(ShaderTest, BadTextIsRefusedWithTheReason) {
    // Four levels of files that include the next one forty times: 40^4 copies of a line.
    std::string fan[4];
    // Files 0 to 2 each include the next one 40 times and file 3 holds 40 lines of 9 bytes. Fully
    // expanded that is 2,560,000 lines, about 23 MB, against a limit of 1,048,576 bytes. The
    // nesting is only four files deep, so the size limit has to stop it, not the depth limit that
    // catches the looping file.
    for (int level = 0; level < 4; ++level)
        for (int i = 0; i < 40; ++i) fan[level] += level < 3 ? "#include \"F" + std::to_string(level + 1) + ".glsl\"\n" : "float x;\n";
    g_files = {{"Loop.glsl", "#include \"Loop.glsl\"\n"}, {"F0.glsl", fan[0]}, {"F1.glsl", fan[1]}, {"F2.glsl", fan[2]}, {"F3.glsl", fan[3]}};
    const std::pair<const char*, const char*> cases[] = {
        {"// queue: Sometimes\n", "bad queue"},
        {"// blend: maybe\n", "bad blend"},
        {"// fog: thick\n", "bad fog"},
        {"// default _Color: red\n", "bad default"},
        {"#include \"../../etc/passwd\"\n", "shader folder"},
        {"#include \"Missing.glsl\"\n", "missing"},
        {"#include \"Loop.glsl\"\n", "too deep"},
        {"#include \"F0.glsl\"\n", "grows past 1048576 bytes"},
    };
    for (auto [text, reason] : cases) {
        SCOPED_TRACE(text);
        // Fresh for each case, so a reason left by the case before cannot satisfy the check.
        std::shared_ptr<Shader> s;
        std::string error;
        EXPECT_FALSE(Shader::TryParse("T", text, FakeInclude, s, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

class ShippedShaderTest : public TestSupport::RuntimeFixture {};

TEST_F(ShippedShaderTest, EveryShippedShaderLoadsWithItsQueue) {
    const std::pair<const char*, int> shaders[] = {{"Lit", RenderQueue::Geometry},           {"LitCutout", RenderQueue::AlphaTest},
                                                   {"LitTransparent", RenderQueue::Transparent}, {"Unlit", RenderQueue::Geometry},
                                                   {"UnlitTransparent", RenderQueue::Transparent}, {"Sky", RenderQueue::Background}};
    for (auto [name, queue] : shaders) {
        auto s = Shader::Find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->state().queue, queue) << name;
    }
    // Capturing starts after the lookups that must succeed, so the error found below belongs to
    // the failed ones.
    LogCapture log;
    EXPECT_FALSE(Shader::Find("NoSuchShader"));
    EXPECT_FALSE(Shader::Find("../Textures/blocks_atlas"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchShader"));
}

TEST(TextureTest, PngRowsAreFlippedSoTileZeroIsTopLeft) {
    TestSupport::TempDir dir;
    // 1 x 2: red on top, blue below.
    std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_TRUE(WritePng((dir / "t.png").string(), rgba, 1, 2));
    std::shared_ptr<Texture2D> tex;
    std::string error;
    ASSERT_TRUE(Texture2D::TryLoad((dir / "t.png").string(), tex, error)) << error;
    EXPECT_EQ(tex->GetPixel(0, 0), Color(0, 0, 1)) << "v = 0 is the bottom of the picture";
    EXPECT_EQ(tex->GetPixel(0, 1), Color(1, 0, 0));
    EXPECT_EQ(tex->filterMode(), FilterMode::Point) << "pixel art stays crisp";

    // The atlas rule: tile 0 covers v 0.875..1, tile 9 u 0.125..0.25, v 0.75..0.875.
    EXPECT_EQ(Primitives::AtlasTile(0, 8), glm::vec4(0, 0.875f, 0.125f, 1));
    // Tiles are 1/8 = 0.125 wide and come back as left, bottom, right, top. Index 9 is column 1 of
    // row 1, and rows count down from the top while v counts up, so v runs from 1 - 2/8 = 0.75 to
    // 0.875.
    EXPECT_EQ(Primitives::AtlasTile(9, 8), glm::vec4(0.125f, 0.75f, 0.25f, 0.875f));
}

TEST(TextureTest, DamagedImagesAreRefused) {
    std::shared_ptr<Texture2D> tex;
    std::string error;
    EXPECT_FALSE(Texture2D::TryLoadFromBytes({}, tex, error));
    // The first four bytes are those of a real PNG signature and the rest are not, so a look at
    // the opening letters alone would let this through.
    std::vector<std::uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Texture2D::TryLoadFromBytes(junk, tex, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(tex);
}

class CameraTest : public TestSupport::RuntimeFixture {};

TEST_F(CameraTest, LeftHandedViewMapsRightUpAndAheadOnScreen) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    // Viewport x and y run from 0 to 1 with the centre at 0.5, while z is the distance ahead in
    // world units and turns negative behind the camera.
    glm::vec3 ahead = cam->WorldToViewportPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(cam->WorldToViewportPoint({1, 0, 10}).x, 0.5f) << "+X is to the right";
    EXPECT_GT(cam->WorldToViewportPoint({0, 1, 10}).y, 0.5f) << "+Y is up";
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -10}).z, 0.0f) << "behind the camera";

    cam->transform().SetEulerAngles({0, 90, 0});  // yaw right: now looking along +X
    glm::vec3 p = cam->WorldToViewportPoint({10, 0, 0});
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    Ray r = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_NEAR(r.direction.x, 1.0f, 1e-4f);

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // The orthographic size is half the view's height, so y = 5 lands on the top edge: 0.5 + 5 /
    // 10 = 1. The camera is still turned toward +X, which puts this point off to the side, but its
    // height on screen does not depend on that.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 5, 10}).y, 1.0f, 1e-4f);
}

}  // namespace
