/*
 * Checks the geometry that canvases turn into, from single vertices up to draw calls, and the
 * projection of world points to pixels. The tests set up panels, ask for a draw list and read
 * positions, colours and batches from it, with four vertices in a row for each quad. Positions are
 * in pixels of a 1280 by 720 screen with y pointing up, so a centred panel lies around (640, 360).
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/UI/UIRenderPass.h"
#include "Engine/UI/WorldToScreen.h"
#include "UI/UITestSupport.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace Engine;

namespace {

class UIDrawTest : public TestSupport::UIFixture {
protected:
    const UIDrawList& Draw() { return UISystem::BuildDrawList(); }
    // Area covered by the quads of a list (each quad a convex polygon).
    static float Area(const UIDrawList& list) {
        // Shoelace sum for each quad: a 100 by 100 square adds up to 20000 in size, and half of
        // that is the area. The absolute value is taken per quad so that opposite windings do not
        // cancel. Overlapping quads count twice, and an empty list gives 0.
        float area = 0.0f;
        const auto& v = list.vertices();
        // Adding 3 to q, not subtracting it from the unsigned size, keeps an empty list from
        // wrapping round to a huge bound.
        for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
            float a = 0.0f;
            for (int i = 0; i < 4; ++i) {
                glm::vec2 p = v[q + static_cast<std::size_t>(i)].position, n = v[q + static_cast<std::size_t>((i + 1) % 4)].position;
                a += p.x * n.y - n.x * p.y;
            }
            area += std::abs(a) * 0.5f;
        }
        return area;
    }
};

TEST_F(UIDrawTest, FilledImagesCoverTheirShareOfTheRectangle) {
    auto* img = Panel("Fill", Root(), {0, 0}, {100, 100});
    img->SetType(ImageType::Filled);
    // Radial fill sweeps an angle, so on a square the area is proportional at eighths.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.3f}, {FillMethod::Horizontal, 1, 0.3f}, {FillMethod::Vertical, 0, 0.75f},
        {FillMethod::Radial360, 0, 0.125f}, {FillMethod::Radial360, 2, 0.625f}, {FillMethod::Radial360, 3, 1.0f},
        {FillMethod::Radial360, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        // An eighth is 45 degrees, which from the middle of an edge reaches the corner: a triangle
        // of 50 * 50 / 2 = 1250, exactly an eighth of 10000. Other angles would not match the
        // amount.
        EXPECT_NEAR(Area(Draw()), 10000.0f * c.amount, 1.0f);
    }
    // Horizontal from the right covers the right-hand part.
    img->SetFillMethod(FillMethod::Horizontal);
    img->SetFillOrigin(1);
    img->SetFillAmount(0.3f);
    // The panel spans 590 to 690, so the last 30 pixels begin at 660.
    EXPECT_NEAR(Draw().vertices()[0].position.x, 640.0f + 20.0f, 1e-3f);
    // Radial from the bottom, clockwise: the first eighth lies left of the bottom centre.
    img->SetFillMethod(FillMethod::Radial360);
    img->SetFillOrigin(0);
    img->SetFillAmount(0.125f);
    for (const auto& v : Draw().vertices()) {
        EXPECT_LE(v.position.x, 640.0f + 1e-3f);
        EXPECT_LE(v.position.y, 360.0f + 1e-3f);
    }
}

TEST_F(UIDrawTest, SlicedImagesKeepTheirBorders) {
    TextureId tex = UITextures::Create("frame", 30, 30, TextureFormat::RGBA8);
    auto* img = Panel("Frame", Root(), {0, 0}, {200, 100});
    // Borders of 10 on a 30 pixel texture leave a middle of 10. On the panel the corners stay 10
    // by 10 while the centre stretches to 180 by 80.
    img->SetSprite(MakeSprite(tex, {}, {10, 10, 10, 10}));
    img->SetType(ImageType::Sliced);
    const UIDrawList& list = Draw();
    ASSERT_EQ(list.quadCount(), 9u);
    // The corner quad keeps 10 pixels and a third of the texture.
    const auto& v = list.vertices();
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 10.0f, 1e-3f);
    EXPECT_NEAR(v[2].uv.x - v[0].uv.x, 1.0f / 3.0f, 1e-4f);
    // Equal to 200 * 100, so the nine pieces leave no gap and do not overlap.
    EXPECT_NEAR(Area(list), 20000.0f, 0.5f);
    EXPECT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, tex);
}

TEST_F(UIDrawTest, GroupAlphaSortOrderAndHiddenObjects) {
    auto* back = Panel("Back", Root(), {0, 0}, {50, 50});
    back->SetColor({1, 0, 0, 0.5f});
    auto* group = Root()->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* hidden = Panel("Hidden", Root(), {0, 0}, {50, 50});
    hidden->gameObject()->SetActive(false);
    auto* top = MakeCanvas("Top", 10);
    auto* front = Panel("Front", Root(top), {0, 0}, {50, 50});
    front->SetColor({0, 1, 0, 1});
    auto* early = MakeCanvas("Early", -5);
    Panel("Earliest", Root(early), {0, 0}, {50, 50})->SetColor({0, 0, 1, 1});
    const UIDrawList& list = Draw();
    // Guards the indexing below: quads start at vertices 0, 4 and 8. Canvases come in sort order
    // -5, the fixture's own, 10, although Early was made last, and the inactive panel adds
    // nothing.
    ASSERT_EQ(list.quadCount(), 3u);
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(0, 0, 1, 1));
    // The group on the root multiplies only the alpha, 0.5 * 0.5 = 0.25. The other two canvases
    // are outside that group and keep theirs.
    EXPECT_EQ(list.vertices()[4].color, glm::vec4(1, 0, 0, 0.25f));
    EXPECT_EQ(list.vertices()[8].color, glm::vec4(0, 1, 0, 1));
    top->SetEnabled(false);  // a closed screen draws nothing
    EXPECT_EQ(Draw().quadCount(), 2u);
}

TEST_F(UIDrawTest, ThePipelineDrawsTheListThroughTheRenderer) {
    NullRenderer renderer;
    Panel("A", Root(), {0, 0}, {50, 50});
    auto* label = CreateUIObject("Label", Root())->gameObject()->AddComponent<Text>();
    label->SetText("Hi");
    Frames(1);
    UIRenderPass::Install();
    RenderPipeline::RenderFrame(renderer, 1280, 720);
    // The plain quad and the glyph page: two batches, two draws of the UI mesh.
    const Mesh* mesh = UIRenderPass::lastMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(UIRenderPass::lastDrawCalls(), 2);
    EXPECT_EQ(renderer.DrawCount(mesh), 2);
    // Four for the panel and four for each of the two letters.
    EXPECT_EQ(mesh->vertices().size(), 12u);
}

TEST_F(UIDrawTest, WorldPointsProjectToScreenPixels) {
    glm::mat4 proj = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.1f, 100.0f);
    // The game's camera looks down +Z; GL's looks down -Z.
    glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    glm::mat4 vp = proj * view;
    glm::vec3 out;
    ASSERT_TRUE(WorldToScreenPoint(vp, {0, 0, 10}, {1280, 720}, out));
    EXPECT_NEAR(out.x, 640.0f, 1e-3f);
    EXPECT_NEAR(out.y, 360.0f, 1e-3f);
    // The third component is the distance in front of the camera in world units, not a depth
    // between 0 and 1.
    EXPECT_NEAR(out.z, 10.0f, 1e-4f);
    ASSERT_TRUE(WorldToScreenPoint(vp, {1, 1, 10}, {1280, 720}, out));
    EXPECT_GT(out.x, 640.0f);
    EXPECT_GT(out.y, 360.0f);
    // A point behind the camera gives false, but out is still written and its negative z tells the
    // side.
    EXPECT_FALSE(WorldToScreenPoint(vp, {0, 0, -5}, {1280, 720}, out));
    EXPECT_LT(out.z, 0.0f);
}

}  // namespace
