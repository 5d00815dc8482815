/*
 * Checks which draws the pipeline submits, in what order and with what counts, by building small
 * scenes and reading the null renderer's record of the frame. Several tests run through a table:
 * each case adds a camera and an object, applies its change, renders, and destroys both so the
 * next case starts from an empty scene. The switches on RenderPipeline and RenderSettings are
 * global, so a case that flips one has it put back before the next. Two helpers build meshes with
 * facing data for the tests that count skipped triangles.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Rendering/RenderTestSupport.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Texture.h"

using namespace Engine;

namespace {

class RenderPipelineTest : public TestSupport::RenderFixture {};

TEST_F(RenderPipelineTest, OnlyVisibleEnabledRenderersInTheMaskAreDrawn) {
    struct Case {
        const char* name;
        // Runs once the camera and the cube both exist and before the render; null keeps the
        // fixture's defaults.
        std::function<void(MeshRenderer*, Camera*)> setup;
        glm::vec3 position;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"in front", nullptr, {0, 0, 10}, true},
        {"behind the camera", nullptr, {0, 0, -10}, false},
        {"far to the right", nullptr, {100, 0, 10}, false},
        {"past the far plane", [](MeshRenderer*, Camera* c) { c->SetFarClipPlane(50); }, {0, 0, 60}, false},
        {"renderer disabled", [](MeshRenderer* r, Camera*) { r->SetEnabled(false); }, {0, 0, 10}, false},
        {"object inactive", [](MeshRenderer* r, Camera*) { r->gameObject()->SetActive(false); }, {0, 0, 10}, false},
        {"layer outside the mask", [](MeshRenderer* r, Camera* c) { r->gameObject()->SetLayer(4); c->SetCullingMask(~(1u << 4)); }, {0, 0, 10}, false},
        {"re-enabled", [](MeshRenderer* r, Camera*) { r->SetEnabled(false); r->SetEnabled(true); }, {0, 0, 10}, true},
        {"no material", [](MeshRenderer* r, Camera*) { r->SetSharedMaterials({}); }, {0, 0, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cam = AddCamera();
        auto* r = AddCube(c.position);
        if (c.setup) c.setup(r, cam);
        const RenderStats& stats = Render();
        EXPECT_EQ(renderer->Drew(cube.get()), c.drawn);
        // A box is six faces of two triangles, so a drawn cube counts 12.
        EXPECT_EQ(stats.triangles, c.drawn ? 12 : 0);
        // Destroyed at once, since a camera or cube still alive would add to the next case's
        // counts.
        DestroyImmediate(cam->gameObject());
        DestroyImmediate(r->gameObject());
    }
}

TEST_F(RenderPipelineTest, LayerCullDistancesApplyPerLayer) {
    auto* cam = AddCamera();
    // The braces zero every entry, and a layer left at 0 has no limit of its own: far0 at 60 is
    // drawn while far8, on a layer cut at 50, is not.
    std::array<float, Camera::LayerCount> d{};
    d[8] = 50.0f;
    cam->SetLayerCullDistances(d);
    // Drew looks a draw up by its mesh, so each box needs a mesh of its own to be told apart.
    auto near8 = std::make_shared<Mesh>("near8"), far8 = std::make_shared<Mesh>("far8"), far0 = std::make_shared<Mesh>("far0"),
         side8 = std::make_shared<Mesh>("side8");
    for (auto* m : {near8.get(), far8.get(), far0.get(), side8.get()}) Primitives::Box(*m, glm::vec3(-0.5f), glm::vec3(0.5f));
    AddCube({0, 0, 40}, nullptr, 8, near8);
    AddCube({0, 0, 60}, nullptr, 8, far8);
    AddCube({0, 0, 60}, nullptr, 0, far0);  // layer 0 keeps the far plane
    // The box's nearest corner is 34.5 to the side and 39.5 ahead, about 52.4 from the camera.
    // Against the limit of 50 it passes by depth and fails by straight distance, so this one box
    // separates the two modes.
    AddCube({35, 0, 40}, nullptr, 8, side8);  // 39.5 ahead, but 52 away

    Render();
    EXPECT_TRUE(renderer->Drew(near8.get()));
    EXPECT_FALSE(renderer->Drew(far8.get()));
    EXPECT_TRUE(renderer->Drew(far0.get()));
    EXPECT_TRUE(renderer->Drew(side8.get())) << "measured along the view by default";
    EXPECT_EQ(renderer->lastFrame().culled, 1);

    cam->SetLayerCullSpherical(true);
    Render();
    EXPECT_TRUE(renderer->Drew(near8.get()));
    EXPECT_FALSE(renderer->Drew(side8.get())) << "spherical distance is from the camera";
}

TEST_F(RenderPipelineTest, QueuesDrawOpaqueThenCutoutThenSkyThenBlendedBackToFront) {
    AddCamera();
    auto cutout = std::make_shared<Material>(Shader::Find("LitCutout"), "cutout");
    auto glassNear = std::make_shared<Material>(Shader::Find("LitTransparent"), "glassNear");
    auto glassFar = std::make_shared<Material>(Shader::Find("LitTransparent"), "glassFar");
    auto sky = std::make_shared<Material>(Shader::Find("Sky"), "sky");
    RenderSettings::SetSkybox(sky);
    ASSERT_TRUE(cutout->shader() && glassNear->shader() && sky->shader());
    // Added in an order unlike the expected one, near glass first and the opaque cube last, so
    // creation order cannot pass for sorting.
    AddCube({0, 0, 5}, glassNear);
    AddCube({0, 0, 20}, glassFar);
    AddCube({1, 0, 10}, cutout);
    AddCube({-1, 0, 10}, lit);

    Render();
    std::vector<std::string> order;
    for (auto& d : renderer->draws()) order.push_back(d.material->name());
    // The far glass at 20 comes before the near one at 5 because blending needs whatever lies
    // behind to be in the picture already.
    EXPECT_EQ(order, (std::vector<std::string>{"lit", "cutout", "sky", "glassFar", "glassNear"}));
}

TEST_F(RenderPipelineTest, ExtraMaterialsDrawTheLastSubMeshAgain) {
    AddCamera();
    auto highlight = std::make_shared<Material>(Shader::Find("UnlitTransparent"), "highlight");
    auto* r = AddCube({0, 0, 5});
    // The cube has only submesh 0, so the second material has none of its own and goes over that
    // one again as an overlay.
    r->SetSharedMaterials({lit, highlight});
    Render();
    ASSERT_EQ(renderer->draws().size(), 2u);
    EXPECT_EQ(renderer->draws()[1].material, highlight.get());
    EXPECT_EQ(renderer->draws()[1].subMesh, 0);
}

TEST_F(RenderPipelineTest, MaterialInstanceLeavesTheSharedOneAlone) {
    auto* a = AddCube({0, 0, 5});
    auto* b = AddCube({0, 0, 6});
    // Asking for material() gives this renderer its own copy, which its sharedMaterial() returns
    // from then on. The other cube still points at lit, so it stays white here and turns green
    // when lit itself is changed below.
    a->material()->SetColor(Color(1, 0, 0));
    EXPECT_EQ(b->sharedMaterial()->color(), Color::White());
    EXPECT_EQ(a->sharedMaterial()->color(), Color(1, 0, 0));
    lit->SetColor(Color(0, 1, 0));  // a shared material changes for every user
    EXPECT_EQ(b->sharedMaterial()->color(), Color(0, 1, 0));
}

TEST_F(RenderPipelineTest, ImmediateDrawsLastOneFrameAndInstancingIsOneCall) {
    auto* cam = AddCamera();
    auto* other = AddCamera();
    other->SetDepth(1);
    // No camera is named, so this draw is submitted once for each camera in the frame.
    Graphics::DrawMesh(cube, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 8)), lit);
    std::vector<glm::mat4> tiles;
    for (int i = 0; i < 3; ++i) tiles.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(i * 2.0f, 0, 8)));
    // The last argument ties the three tiles to one camera; without it they would be drawn for
    // both.
    Graphics::DrawMeshInstanced(cube, 0, lit, tiles, 0, cam);

    const RenderStats& s = Render();
    EXPECT_EQ(s.cameras, 2);
    EXPECT_EQ(s.drawCalls, 3) << "the plain draw for both cameras, the instanced one for its camera only";
    // The plain cube counts 12 for each of two cameras and the tiles 12 for each of three
    // instances: 24 + 36 = 60. Instancing saves calls, not triangles.
    EXPECT_EQ(s.triangles, 12 * 2 + 12 * 3);
    EXPECT_TRUE(Graphics::pending().empty());
    // The first frame emptied the queue, so nothing is left to draw. Code that wants such a mesh
    // to stay visible has to queue it again every frame.
    EXPECT_EQ(Render().drawCalls, 0);
}

TEST_F(RenderPipelineTest, GpuMeshesFollowTheirMeshesAndSurviveContextLoss) {
    AddCamera();
    auto* r = AddCube({0, 0, 5});
    auto second = std::make_shared<Mesh>("second");
    Primitives::Box(*second, glm::vec3(0), glm::vec3(1));
    auto* r2 = AddCube({2, 0, 5}, nullptr, 0, second);

    EXPECT_EQ(Render().meshesAlive, 2);
    EXPECT_EQ(renderer->lastFrame().meshUploads, 2);
    EXPECT_EQ(Render().meshUploads, 0) << "unchanged meshes are not sent again";
    // Rebuilt in place: the Mesh object is the same but its content is not, so it alone is
    // uploaded again while the cube is left as it was.
    Primitives::Box(*second, glm::vec3(0), glm::vec3(2));
    EXPECT_EQ(Render().meshUploads, 1);

    // Removing the object and dropping the local pointer lets the mesh go. The next frame's count
    // falls from 2 to 1 without any call that frees the GPU copy.
    DestroyImmediate(r2->gameObject());
    second.reset();
    EXPECT_EQ(Render().meshesAlive, 1);

    // The loss takes the GPU copies only. The cube's data is still in memory, so the next frame
    // can upload it again.
    renderer->OnContextLost();
    const RenderStats& s = Render();
    EXPECT_EQ(s.meshUploads, 1) << "rebuilt on the next draw";
    EXPECT_EQ(s.meshesAlive, 1);
    EXPECT_TRUE(renderer->Drew(r->mesh()));
}

TEST_F(RenderPipelineTest, CameraClearsAndTheUiPassComeLast) {
    int uiCalls = 0;
    // The handler captures uiCalls by reference, so the subscription must not outlive this
    // function.
    auto sub = RenderPipeline::uiPass().Subscribe([&](Renderer&) { ++uiCalls; });
    Render();
    // With no camera the UI pass is the only view, and it has to clear the screen itself.
    ASSERT_EQ(renderer->views().size(), 1u);
    EXPECT_TRUE(renderer->views()[0].clearColor) << "no camera: the screen is still cleared";
    EXPECT_EQ(uiCalls, 1);

    auto* cam = AddCamera();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(1, 0, 0));
    Render();
    // Now the camera's view comes first and the UI's second. A clear in the second would wipe the
    // red background just drawn.
    ASSERT_EQ(renderer->views().size(), 2u);
    EXPECT_EQ(renderer->views()[0].background, Color(1, 0, 0));
    EXPECT_FALSE(renderer->views()[1].clearColor) << "the UI pass keeps the camera's picture";
    EXPECT_EQ(uiCalls, 2);
}

TEST_F(RenderPipelineTest, ViewGlobalsCarryFogAmbientAndTheBrightestLights) {
    AddCamera({1, 2, 3});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    auto* sunObject = GameObject::Create("sun");
    sunObject->transform().SetEulerAngles({90, 0, 0});  // shining straight down
    auto* sun = sunObject->AddComponent<Light>();
    sun->SetIntensity(1.2f);
    GameObject::Create("moon")->AddComponent<Light>()->SetIntensity(0.2f);
    Render();
    EXPECT_EQ(Shader::GetGlobalVector("_FogParams"), glm::vec4(10, 30, 1, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_CameraPos"), glm::vec4(1, 2, 3, 1));
    // The light shines down, but the global holds the opposite direction, from the scene toward
    // the light, so y is +1 and not -1.
    glm::vec4 toSun = Shader::GetGlobalVector("_LightDir0");
    EXPECT_NEAR(toSun.y, 1.0f, 1e-5f);
    // The lights keep their default colour, so the x component shows the intensity and tells which
    // light took which slot: 1.2 in slot 0, 0.2 in slot 1.
    EXPECT_NEAR(Shader::GetGlobalVector("_LightColor0").x, 1.2f, 1e-5f);
    EXPECT_NEAR(Shader::GetGlobalVector("_LightColor1").x, 0.2f, 1e-5f);
}

}  // namespace

namespace {

// The box's faces as facing groups, read from its normals (six indices a face).
std::vector<FacingGroup> BoxFacingGroups(const Mesh& box) {
    std::vector<FacingGroup> groups;
    const auto& indices = box.GetTriangles(0);
    for (std::size_t first = 0; first < indices.size(); first += 6) {
        FacingGroup g;
        g.first = static_cast<std::uint32_t>(first);
        g.count = 6;
        // A face's corners share one normal, so the one at its first index speaks for all six.
        const glm::vec3 n = box.normals()[indices[first]];
        // Exact comparison is enough for a box's axis-aligned normals. A normal that matched no
        // direction would leave facing at its default.
        for (std::uint8_t d = 0; d < FirstDiagonalFacing; ++d)
            if (n == FacingDirection(d)) g.facing = d;
        // The bounds grow from whatever lo and hi the new group starts with, so those must begin
        // as an empty, inverted range; starting both at zero would stretch every face's bounds to
        // the origin.
        for (std::size_t k = first; k < first + 6; ++k) {
            g.lo = glm::min(g.lo, box.vertices()[indices[k]]);
            g.hi = glm::max(g.hi, box.vertices()[indices[k]]);
        }
        groups.push_back(g);
    }
    return groups;
}

TEST_F(RenderPipelineTest, KeptWorldBoundsFollowRebuiltMeshesAndMovedParents) {
    // One renderer through a sequence of changes; each step is drawn or culled as a
    // fresh look at its mesh and pose would say.
    AddCamera();
    auto mesh = std::make_shared<Mesh>("rebuilt");
    auto* parent = GameObject::Create("parent");
    MeshRenderer* r = AddCube({0, 0, 0}, nullptr, 0, mesh);
    r->transform().SetParent(&parent->transform());
    // Rebuilds the same Mesh object around a new centre, so the renderer's mesh pointer never
    // changes and only the content can show that kept bounds are out of date.
    const auto boxAt = [&](glm::vec3 c) { Primitives::Box(*mesh, c - 0.5f, c + 0.5f); };
    // Steps are not independent: each one starts from the state the earlier ones left, so their
    // order matters.
    struct Step {
        const char* name;
        std::function<void()> change;
        bool drawn;
    };
    // From the second step on the geometry sits at z = 10 in the mesh's own space. Moving the
    // parent to -40 puts it at -30, the half turn then puts it at -50, moving the parent back
    // gives -10, and undoing the turn gives 10, in view again. In the last step the unit cube is
    // centred on its object, so a local z of -5 puts it behind the camera.
    const std::vector<Step> steps = {
        {"built out of view", [&] { boxAt({100, 0, 10}); }, false},
        {"rebuilt in view", [&] { boxAt({0, 0, 10}); }, true},
        {"bounds set out of view", [&] { mesh->SetBounds(Bounds({0, 0, -10}, {1, 1, 1})); }, false},
        {"bounds recalculated", [&] { mesh->RecalculateBounds(); }, true},
        {"parent moved away", [&] { parent->transform().SetPosition({0, 0, -40}); }, false},
        {"parent turned back toward the camera", [&] { parent->transform().SetEulerAngles({0, 180, 0}); }, false},
        {"parent moved back", [&] { parent->transform().SetPosition({0, 0, 0}); }, false},
        {"parent turned again", [&] { parent->transform().SetEulerAngles({0, 0, 0}); }, true},
        {"another mesh", [&] { r->GetComponent<MeshFilter>()->SetSharedMesh(cube); r->transform().SetLocalPosition({0, 0, -5}); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const RenderStats& stats = Render();
        EXPECT_EQ(stats.drawCalls, step.drawn ? 1 : 0);
        const Mesh* drawnMesh = r->mesh();
        // Checked on culled steps too. Some changes go from one unseen place to another, where the
        // draw count alone would not show stale bounds.
        EXPECT_TRUE(r->bounds() == drawnMesh->bounds().Transformed(r->transform().localToWorldMatrix()));
    }
}

}  // namespace

// Triangle runs that all face away from the camera are not submitted: the GPU would
// cull them, so the picture is the same with fewer triangles.
TEST_F(RenderPipelineTest, FacingGroupsBehindTheCameraAreSkipped) {
    RenderPipeline::SetMergeGap(0);  // a box's faces are far fewer triangles than a draw is worth
    auto box = std::make_shared<Mesh>("box");
    Primitives::Box(*box, glm::vec3(-0.5f), glm::vec3(0.5f));
    // Set after the box is built, as the groups are read from its triangles and normals.
    box->SetFacingGroups(0, BoxFacingGroups(*box));
    ASSERT_EQ(box->FacingGroups(0).size(), 6u);
    auto bothSides = std::make_shared<Material>(Shader::Find("LitTransparent"), "both sides");
    struct Case {
        const char* name;
        glm::vec3 camera;
        std::function<void(Camera*, MeshRenderer*)> setup;
        long long triangles;
    };
    // A face counts when the eye is on the outer side of its plane. From (3, 4, 0) that holds for
    // the +x, +y and -z faces, so 6 triangles. With the box moved to (3, 8, 10) the same eye is at
    // (0, -4, -10) in the box's space, outside only -y and -z, so 4. An eye at the box's centre is
    // outside none.
    const std::vector<Case> cases = {
        {"straight on: the near face", {0, 0, 0}, nullptr, 2},
        {"from above, right and in front: three faces", {3, 4, 0}, nullptr, 6},
        {"inside the box: none", {0, 0, 10}, nullptr, 0},
        {"skipping switched off", {3, 4, 0}, [](Camera*, MeshRenderer*) { RenderPipeline::SetSkipUnseen(false); }, 12},
        {"orthographic: every face", {3, 4, 0}, [](Camera* c, MeshRenderer*) { c->SetOrthographic(true); }, 12},
        {"a material drawn from both sides", {3, 4, 0}, [&](Camera*, MeshRenderer* r) { r->SetSharedMaterial(bothSides); }, 12},
        {"a moved box: the camera in its space", {3, 4, 0}, [](Camera*, MeshRenderer* r) { r->transform().SetPosition({3, 8, 10}); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cam = AddCamera(c.camera);
        auto* r = AddCube({0, 0, 10}, nullptr, 0, box);
        if (c.setup) c.setup(cam, r);
        EXPECT_EQ(Render().triangles, c.triangles);
        // Put back for every case, as the switch is global and would make the later ones draw all
        // 12.
        RenderPipeline::SetSkipUnseen(true);
        DestroyImmediate(cam->gameObject());
        DestroyImmediate(r->gameObject());
    }
    // Runs a few triangles apart are drawn as one.
    RenderPipeline::SetMergeGap(RenderPipeline::DefaultMergeGap);
    auto* cam = AddCamera({3, 4, 0});
    AddCube({0, 0, 10}, nullptr, 0, box);
    // Only three faces, 6 triangles, are turned to this camera. Joining their runs also takes in
    // the hidden faces between them, which gives all 12 in a single call.
    const RenderStats& merged = Render();
    EXPECT_EQ(merged.drawCalls, 1);
    EXPECT_EQ(merged.triangles, 12);
    DestroyImmediate(cam->gameObject());
}

namespace {

// Unit quads in planes x = c looking +x (xs) and -x (backXs), at z = 10, as one facing
// pair kept in steps by key: +x falling, -x rising.
std::shared_ptr<Mesh> SteppedQuads(const std::vector<int>& xs, const std::vector<int>& backXs) {
    std::vector<glm::vec3> vertices, normals;
    std::vector<std::uint32_t> indices;
    std::vector<FacingStep> steps;
    // The index doubles as the facing code: 0 looks along +x, 1 along -x.
    FacingGroup groups[2];
    // Appends four vertices and two triangles. Adding base keeps the indices right however many
    // quads came before.
    const auto quad = [&](int c, float sign) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (glm::vec2 yz : {glm::vec2(-0.5f, 9.5f), glm::vec2(0.5f, 9.5f), glm::vec2(0.5f, 10.5f), glm::vec2(-0.5f, 10.5f)}) {
            vertices.push_back({static_cast<float>(c), yz.x, yz.y});
            normals.push_back({sign, 0.0f, 0.0f});
        }
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
    };
    std::vector<int> falling = xs, rising = backXs;
    // Both lists go from the largest plane to the smallest, which gathers the visible faces where
    // the two groups meet. For an eye at 0.5 with planes {0, 1, 2, 3} and {0, 1}, the first group
    // is laid out 3, 2, 1, 0 and shows only its last quad, while the second is laid out 1, 0 and
    // shows only its first. The two lie side by side in the index list, so one run covers both.
    std::sort(falling.rbegin(), falling.rend());
    std::sort(rising.rbegin(), rising.rend());  // key -c rises as c falls
    for (int g = 0; g < 2; ++g) {
        groups[g].facing = static_cast<std::uint8_t>(g);
        groups[g].first = static_cast<std::uint32_t>(indices.size());
        groups[g].firstStep = static_cast<std::uint32_t>(steps.size());
        for (int c : g == 0 ? falling : rising) {
            // The offset counts from the group's first index and is taken before the quad is
            // appended. For planes {0, 1, 2, 3} the +x group gets keys 3, 2, 1, 0 at offsets 0, 6,
            // 12, 18; for {0, 1} the -x group gets keys -1, 0 at offsets 0, 6.
            steps.push_back({g == 0 ? static_cast<float>(c) : static_cast<float>(-c),
                             static_cast<std::uint32_t>(indices.size()) - groups[g].first});
            quad(c, g == 0 ? 1.0f : -1.0f);
            groups[g].lo = glm::min(groups[g].lo, glm::vec3(c, -0.5f, 9.5f));
            groups[g].hi = glm::max(groups[g].hi, glm::vec3(c, 0.5f, 10.5f));
        }
        // An empty plane list ends with zero indices and zero steps, and the group keeps its
        // initial bounds.
        groups[g].count = static_cast<std::uint32_t>(indices.size()) - groups[g].first;
        groups[g].stepCount = static_cast<std::uint32_t>(steps.size()) - groups[g].firstStep;
    }
    auto mesh = std::make_shared<Mesh>("stepped");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(indices);
    // The group ranges and step offsets point into the index list set just above, so the two must
    // be built together.
    mesh->SetFacingGroups(0, groups, steps);
    return mesh;
}

}  // namespace

// Within a group kept in steps, only the faces whose plane the eye is in front of and
// the steps in view are submitted, as one run for the pair.
TEST_F(RenderPipelineTest, FacingStepsBehindTheEyeOrOutOfViewAreSkipped) {
    struct Case {
        const char* name;
        std::vector<int> xs, backXs;
        float eyeX;
        long long triangles;
        int draws;
    };
    // A +x face at c shows when the eye's x is above c, a -x face when it is below, and an equal
    // value shows neither. At 2.0 that leaves the +x faces at 0 and 1, so 4 triangles; at 2.5 the
    // face at 2 joins them for 6. In the last case the eye is past every plane, but the quads are
    // 10 ahead: the one at 30 is 10 to the side and just in view, the one at 20 is not.
    const std::vector<Case> cases = {
        {"left of them all: the -x faces", {0, 1, 2, 3}, {0, 1}, -1.0f, 4, 1},
        {"between: one of each way", {0, 1, 2, 3}, {0, 1}, 0.5f, 4, 1},
        {"eye in a face's plane: edge on, skipped", {0, 1, 2, 3}, {0, 1}, 2.0f, 4, 1},
        {"right of the -x faces", {0, 1, 2, 3}, {0, 1}, 2.5f, 6, 1},
        {"right of them all: every +x face", {0, 1, 2, 3}, {0, 1}, 5.0f, 8, 1},
        {"spread wide: only the one in view", {0, 10, 20, 30}, {}, 40.0f, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = SteppedQuads(c.xs, c.backXs);
        // One step per quad, so the helper's data arrived whole before any skipping is judged.
        ASSERT_EQ(mesh->FacingSteps(0).size(), c.xs.size() + c.backXs.size());
        auto* cam = AddCamera({c.eyeX, 0, 0});
        auto* r = AddCube({0, 0, 0}, nullptr, 0, mesh);
        const RenderStats& stats = Render();
        EXPECT_EQ(stats.triangles, c.triangles);
        EXPECT_EQ(stats.drawCalls, c.draws);
        DestroyImmediate(cam->gameObject());
        DestroyImmediate(r->gameObject());
    }
}

// A mesh wholly past the fog's end is not submitted when every material of it turns
// to fog there; a material that lets what is behind show keeps it.
TEST_F(RenderPipelineTest, MeshesTheFogCoversAreSkipped) {
    auto transparent = std::make_shared<Material>(Shader::Find("LitTransparent"), "see-through");
    // The table rests on these two shader states; if either changes, the expected results no
    // longer follow.
    ASSERT_TRUE(Shader::Find("Lit")->state().fogCovers);
    ASSERT_FALSE(transparent->shader()->state().fogCovers);
    struct Case {
        const char* name;
        bool fog;
        float z;
        bool seeThrough;
        bool drawn;
    };
    // The cube reaches 0.5 each way, so at 60.4 its near side is at 59.9, inside the fog's end of
    // 60, and at 61 it is at 60.5, wholly past it.
    const std::vector<Case> cases = {
        {"within the fog", true, 50.0f, false, true},
        {"its near side just within the fog's end", true, 60.4f, false, true},
        {"wholly past the fog's end", true, 61.0f, false, false},
        {"no fog", false, 61.0f, false, true},
        {"a see-through material past the end", true, 61.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderSettings::SetFog(c.fog);
        RenderSettings::SetFogStartDistance(20.0f);
        RenderSettings::SetFogEndDistance(60.0f);
        auto* cam = AddCamera();
        // Far beyond the cubes, so the far plane cannot be what removes the one at 61.
        cam->SetFarClipPlane(500.0f);
        auto* r = AddCube({0, 0, c.z}, c.seeThrough ? transparent : nullptr);
        EXPECT_EQ(Render().triangles, c.drawn ? 12 : 0);
        // The same scene is drawn again without skipping. Getting all 12 back shows that the cube
        // was in view and only the fog test had dropped it.
        RenderPipeline::SetSkipUnseen(false);
        EXPECT_EQ(Render().triangles, 12) << "skipping off draws it all";
        RenderPipeline::SetSkipUnseen(true);
        RenderSettings::SetFog(false);
        DestroyImmediate(cam->gameObject());
        DestroyImmediate(r->gameObject());
    }
}
