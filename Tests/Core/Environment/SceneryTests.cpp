// The scenery around the world: the ocean's tile grid and its re-centring after the
// player, the plane mesh, the clouds' wrap, the drift over water and the bobbing.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Environment/FloatingEffect.h"
#include "Scripts/Core/Environment/GridHelper.h"
#include "Scripts/Core/Environment/OceanRenderer.h"
#include "Scripts/Core/Environment/PlaneMeshGenerator.h"
#include "Scripts/Core/Environment/ThingWaterMovement.h"
#include "Scripts/Core/Environment/WorldCloudSpawner.h"
#include "Scripts/Game/Worlds/SurvivalWorldGround.h"
#include "Support/NullDudePlayer.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Core::Environment;

TEST(GridHelperTest, TilesAreCentredOnTheOrigin) {
    // The expected values follow (index - (count - 1) / 2) * (chunk + spacing). Two tiles of 3
    // with a gap of 1 are 4 apart, so they sit at -2 and 2; a single tile sits at 0.
    struct Case {
        glm::ivec2 size;
        float chunk, spacing;
        std::vector<float> xs, ys;
    } cases[] = {{{3, 3}, 3.0f, 0.0f, {-3.0f, 0.0f, 3.0f}, {-3.0f, 0.0f, 3.0f}},
                 {{2, 1}, 3.0f, 0.0f, {-1.5f, 1.5f}, {0.0f}},
                 {{2, 2}, 3.0f, 1.0f, {-2.0f, 2.0f}, {-2.0f, 2.0f}}};
    for (const Case& c : cases) {
        GridHelper grid{c.size, c.chunk, c.spacing};
        for (std::size_t x = 0; x < c.xs.size(); ++x) EXPECT_FLOAT_EQ(grid.GetPosition(static_cast<int>(x), 0).x, c.xs[x]);
        for (std::size_t y = 0; y < c.ys.size(); ++y) EXPECT_FLOAT_EQ(grid.GetPosition(0, static_cast<int>(y)).y, c.ys[y]);
    }
}

TEST(PlaneMeshTest, VertexAndTriangleCountsFollowTheResolution) {
    // A resolution of r gives (r + 1)^2 vertices and 2 * r^2 triangles: for 16 that is 17 * 17 =
    // 289 and 2 * 256 = 512.
    struct Case {
        int resolution, vertices, triangles;
    } cases[] = {{1, 4, 2}, {2, 9, 8}, {16, 289, 512}, {0, 4, 2}};  // 0 is taken as 1
    for (const Case& c : cases) {
        Engine::Mesh mesh;
        PlaneMeshGenerator::Build(mesh, 10.0f, c.resolution, {0.5f, 0.5f});
        EXPECT_EQ(mesh.vertexCount(), c.vertices) << c.resolution;
        EXPECT_EQ(mesh.triangleCount(), static_cast<std::size_t>(c.triangles)) << c.resolution;
    }
    Engine::Mesh mesh;
    PlaneMeshGenerator::Build(mesh, 10.0f, 2, {0.5f, 0.25f});
    // The pivot is the fraction of the size that lies on the negative side: 10 * 0.5 puts x from
    // -5 to 5, and 10 * 0.25 puts z from -2.5 to 7.5. The first and last vertices are opposite
    // corners.
    EXPECT_EQ(mesh.vertices().front(), glm::vec3(-5.0f, 0.0f, -2.5f)) << "placed by its pivot";
    EXPECT_EQ(mesh.vertices().back(), glm::vec3(5.0f, 0.0f, 7.5f));
    EXPECT_EQ(mesh.uv().back(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(mesh.GetTriangles()[0], 0u);
    // Resolution 2 has three vertices to a row, so index 3 is the start of the second row and the
    // triangle fills a corner of the first cell.
    EXPECT_EQ(mesh.GetTriangles()[1], 3u);
    EXPECT_EQ(mesh.GetTriangles()[2], 1u);
    // Squaring accepts a normal pointing up or down; the check is only that it is vertical.
    EXPECT_NEAR(mesh.normals().front().y * mesh.normals().front().y, 1.0f, 1e-5f) << "flat";
}

class SceneryTest : public TestSupport::RuntimeFixture {};

// A player that is nothing but a settable position. It has no game object, so the ground must
// follow it through Position() alone.
class StandInPlayer : public TestSupport::NullDudePlayer {
public:
    glm::vec3 Position() const override { return position; }
    glm::vec3 position{0.0f};

protected:
    Engine::GameObject* DudeObject() const override { return nullptr; }
};

TEST_F(SceneryTest, TheSurvivalOceanFollowsThePlayerEveryFourSeconds) {
    Engine::GameObject* oceanObject = Engine::GameObject::Create("Ocean");
    oceanObject->transform().SetPosition({0.0f, 3.9f, 0.0f});
    auto* ocean = oceanObject->AddComponent<OceanRenderer>();
    ocean->_grid = GridHelper{{3, 3}, 64.0f, 0.0f};
    ocean->_recalculateInUpdate = true;
    ocean->_renderer.Mesh = std::make_shared<Engine::Mesh>();
    PlaneMeshGenerator::Build(*ocean->_renderer.Mesh, 64.0f, 4, {0.5f, 0.5f});
    ocean->_renderer.Material = std::make_shared<Engine::Material>(Engine::Shader::Find("Water"), "Water");
    auto* ground = Engine::GameObject::Create("World")->AddComponent<Tolvarin::Game::Worlds::SurvivalWorldGround>();
    ground->_oceanTransform = &oceanObject->transform();
    StandInPlayer player;
    player.position = {100.0f, 10.0f, 50.0f};
    ground->Init(&player);
    // The ground counts as solid just below height 0 and empty from 0 up.
    EXPECT_TRUE(ground->HasBlockAt({0, -1, 0}));
    EXPECT_FALSE(ground->HasBlockAt({0, 0, 0}));

    Frames(1);
    // Only x and z are taken from the player; the ocean keeps its own height of 3.9 although the
    // player is at 10.
    EXPECT_EQ(oceanObject->transform().position(), glm::vec3(100.0f, 3.9f, 50.0f)) << "the first frame already moves it";
    Frames(1);  // the tiles follow on the next frame they are drawn
    ASSERT_EQ(ocean->Positions().size(), 9u);
    // The first tile is one 64-unit step back on both axes from the centre: 100 - 64 = 36 and 50 -
    // 64 = -14.
    EXPECT_EQ(ocean->Positions().front(), glm::vec3(36.0f, 3.9f, -14.0f));
    player.position = {120.0f, 10.0f, 80.0f};
    // At 60 frames a second this reaches frame 239 after the start, and the next three reach 242.
    // The second move, due four seconds after the one on frame 1, falls between the two checks,
    // with a little room for rounding in the summed frame times.
    Frames(4 * 60 - 3);
    EXPECT_EQ(oceanObject->transform().position(), glm::vec3(100.0f, 3.9f, 50.0f)) << "waits 4 s";
    Frames(3);
    EXPECT_EQ(oceanObject->transform().position(), glm::vec3(120.0f, 3.9f, 80.0f));
    Frames(1);
    // Index 4 is the centre of the nine tiles. As before, the tiles need one more frame than the
    // ocean object.
    EXPECT_EQ(ocean->Positions()[4], glm::vec3(120.0f, 3.9f, 80.0f)) << "the middle tile under the player";
}

TEST_F(SceneryTest, CloudsDriftAndComeBackOnTheFarFace) {
    auto* spawner = Engine::GameObject::Create("Clouds")->AddComponent<WorldCloudSpawner>();
    spawner->_cloudBounds = Engine::Bounds(glm::vec3(0.0f, 100.0f, 0.0f), glm::vec3(200.0f, 20.0f, 200.0f));
    for (unsigned seed : {1u, 2u}) {
        auto mesh = std::make_shared<Engine::Mesh>();
        WorldCloudSpawner::BuildCloudMesh(*mesh, seed);
        // A plain box has 12 triangles, two for each of its six faces, so more than that shows
        // puffs were added to the base.
        EXPECT_GT(mesh->triangleCount(), 12u) << "a base and puffs";
        spawner->_cloudMeshes.push_back(mesh);
    }
    // The clouds appear on this first frame, so the bounds and meshes have to be set before it.
    Frames(1);
    ASSERT_EQ(spawner->Clouds().size(), 20u);
    for (Engine::MeshFilter* cloud : spawner->Clouds()) {
        EXPECT_TRUE(spawner->_cloudBounds.Contains(cloud->transform().localPosition()));
        EXPECT_NE(cloud->sharedMesh(), nullptr);
        const float scale = cloud->transform().localScale().x;
        EXPECT_TRUE(scale >= 1.0f && scale <= 3.0f) << scale;
    }
    Engine::Transform& first = spawner->Clouds().front()->transform();
    const glm::vec3 before = first.localPosition();
    Frames(60);
    EXPECT_NEAR(first.localPosition().x, before.x - 1.0f, 0.05f) << "one unit a second along -x";
    // The bounds run from -100 to 100 in x and from 90 to 110 in y, so only x is outside here.
    first.SetLocalPosition({-100.5f, 95.0f, 0.0f});  // out past the -x face
    Frames(1);
    // The cloud lands exactly on the +x face; the half unit by which it overshot is not carried
    // over.
    EXPECT_FLOAT_EQ(first.localPosition().x, 100.0f);
    EXPECT_TRUE(spawner->_cloudBounds.Contains(first.localPosition()));
}

TEST_F(SceneryTest, AThingDriftsFlatTowardAPointUntilItTouchesSomething) {
    Engine::GameObject* barrel = Engine::GameObject::Create("Barrel");
    auto* body = barrel->AddComponent<Engine::Rigidbody>();
    body->SetKinematic(true);
    auto* box = barrel->AddComponent<Engine::BoxCollider>();
    auto* drift = barrel->AddComponent<ThingWaterMovement>();
    drift->_rigidbody = body;
    drift->_collider = box;
    // The full direction is (3, 4, 0) / 5 = (0.6, 0.8, 0). Its height is then dropped without
    // normalising again, so the thing moves at 0.6 units a second and not at 1.
    drift->MoveTo({3.0f, 4.0f, 0.0f});  // 5 away, 4 of them up
    EXPECT_TRUE(drift->IsMoving());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(box->isTrigger());
    EXPECT_NEAR(drift->MoveDirection().x, 0.6f, 1e-6f) << "the height shortens the flat direction";
    EXPECT_EQ(drift->MoveDirection().y, 0.0f);
    Frames(60);
    EXPECT_NEAR(barrel->transform().position().x, 0.6f, 1e-3f);
    EXPECT_EQ(barrel->transform().position().y, 0.0f);
    // Called directly in place of a physics contact. It undoes what MoveTo switched: the body is
    // kinematic again and the box is solid.
    drift->OnTriggerEnter(*box);
    EXPECT_FALSE(drift->IsMoving());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(box->isTrigger());
    Frames(10);
    EXPECT_NEAR(barrel->transform().position().x, 0.6f, 1e-3f) << "no arrival test: only a contact stopped it";
}

TEST_F(SceneryTest, AFloatingThingBobsAboutWhereItWas) {
    // Created inactive so that the position is in place before the effect wakes; the bobbing is
    // centred on the place where it starts.
    Engine::GameObject* prop = Engine::GameObject::Create("Prop", nullptr, false);
    prop->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    prop->AddComponent<FloatingEffect>();
    prop->SetActive(true);
    // Both start beyond the expected range on the wrong side, so the first frame replaces them.
    float lowest = 10.0f, highest = -10.0f;
    // Eight seconds of frames, long enough for the motion to reach both ends, 0.1 above and 0.1
    // below the starting height of 2.
    for (int i = 0; i < 480; ++i) {
        Frames(1);
        const glm::vec3 p = prop->transform().localPosition();
        ASSERT_EQ(p.x, 1.0f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_NEAR(highest, 2.1f, 0.005f);
    EXPECT_NEAR(lowest, 1.9f, 0.005f);
}

}  // namespace
