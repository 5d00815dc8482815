/*
 * Sends rays and spheres into scenes of a few cells, boxes, meshes or a floor plane and checks
 * what they report. A hit on a cell carries the cell's coordinates and no collider, while a hit on
 * a collider carries its pointer, and the tests tell the two apart that way. Layer masks and the
 * trigger setting narrow what a query may find. The scene tests run on PhysicsFixture directly,
 * and the last test checks layer names and masks without a scene.
 */
#include <array>

#include <gtest/gtest.h>

#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Physics/PhysicsFixture.h"

namespace {

using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using TestSupport::PhysicsFixture;

// Unit length along z, so a hit distance is simply the difference in z.
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

TEST_F(PhysicsFixture, RayReachesCellsUpToItsLengthOnly) {
    struct Case {
        float faceDistance;
        bool hit;
    };
    // The ray length is 4.0 and counts as inclusive: a face at exactly 4.0 is hit, one at 4.05 is
    // not.
    for (Case c : {Case{3.95f, true}, Case{4.0f, true}, Case{4.05f, false}}) {
        SCOPED_TRACE(c.faceDistance);
        cells = {};
        cells.Fill({0, 0, 5}, {0, 0, 5});
        // The cell's near face is at z = 5, so the origin is set back from it by the case's
        // distance, to z = 1.05 for 3.95.
        glm::vec3 origin(0.5f, 0.5f, 5.0f - c.faceDistance);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(origin, kForward, hit, 4.0f), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(hit.distance, c.faceDistance, 1e-4f);
        EXPECT_TRUE(hit.hasCell);
        EXPECT_EQ(hit.cell, glm::ivec3(0, 0, 5));
        EXPECT_EQ(hit.normal, glm::vec3(0, 0, -1));
        EXPECT_NEAR(hit.point.z, 5.0f, 1e-4f);
        EXPECT_EQ(hit.collider, nullptr);
        EXPECT_EQ(hit.layer, Ground);
    }
}

TEST_F(PhysicsFixture, DiagonalRayFindsTheFirstCellAndItsFace) {
    cells.Fill({3, 0, 2}, {3, 0, 2});
    cells.Fill({5, 0, 4}, {5, 0, 4});
    RaycastHit hit;
    // From x = 0.5 the ray reaches x = 3 at z = 0.8 * 2.5 = 2, right on the edge of the first
    // cell, and the x face is expected. It would enter the second cell only later, at x = 5.5.
    // Changing the origin or the slope can change the face that is hit.
    glm::vec3 dir = glm::normalize(glm::vec3(1.0f, 0.0f, 0.8f));
    ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0.0f}, dir, hit, 10.0f));
    EXPECT_EQ(hit.cell, glm::ivec3(3, 0, 2));
    EXPECT_EQ(hit.normal, glm::vec3(-1, 0, 0));
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-4f);
}

TEST_F(PhysicsFixture, LayerMasksChooseWhatTheRaySees) {
    cells.Fill({0, 0, 2}, {0, 0, 2});                                // ground at 2
    auto* target = Box({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 4.0f}, Attackable);  // at 3
    struct Case {
        int mask;
        float distance;
        bool isCell;
    };
    int ground = Engine::LayerMask::FromLayer(Ground), attackable = Engine::LayerMask::FromLayer(Attackable);
    // With both layers allowed the cell at 2 wins over the box at 3. With only the box's layer the
    // ray passes through the cell as if it were not there.
    for (Case c : {Case{ground, 2.0f, true}, Case{attackable, 3.0f, false}, Case{ground | attackable, 2.0f, true}}) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0.0f}, kForward, hit, 10.0f, c.mask));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.hasCell, c.isCell);
        EXPECT_EQ(hit.collider, c.isCell ? nullptr : target);
    }
    // Nothing in the scene is on the Player layer, so the ray misses despite two solid things in
    // its path.
    EXPECT_FALSE(Physics::Raycast({0.5f, 0.5f, 0.0f}, kForward, 10.0f, Engine::LayerMask::FromLayer(Player)));
}

TEST_F(PhysicsFixture, NonAllocKeepsTheNearestHitsInOrder) {
    // Registered far to near, so a buffer filled in registration order would be wrong.
    auto* far = Box({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 3.5f}, Attackable);
    auto* near = Box({0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.5f}, Attackable);
    auto* middle = Box({0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 2.5f}, Attackable);
    std::array<RaycastHit, 1> one;
    // The return value is the number of entries written, not of things in the path: three boxes
    // are hit but one slot gives 1. That slot must hold the near box, though the far one was
    // registered first.
    ASSERT_EQ(Physics::RaycastNonAlloc({0.5f, 0.5f, 0.0f}, kForward, one, 10.0f), 1);
    EXPECT_EQ(one[0].collider, near);
    std::array<RaycastHit, 2> two;
    ASSERT_EQ(Physics::RaycastNonAlloc({0.5f, 0.5f, 0.0f}, kForward, two, 10.0f), 2);
    EXPECT_EQ(two[0].collider, near);
    EXPECT_EQ(two[1].collider, middle);
    std::array<RaycastHit, 5> all;
    // With room to spare the count is 3, and the last two slots hold no hit.
    ASSERT_EQ(Physics::RaycastNonAlloc({0.5f, 0.5f, 0.0f}, kForward, all, 10.0f), 3);
    EXPECT_EQ(all[2].collider, far);
    EXPECT_NEAR(all[1].distance, 2.0f, 1e-4f);
}

TEST_F(PhysicsFixture, RaysSkipTriggersWhenAskedAndNeverHitFromInside) {
    auto* trigger = Box({0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 2.0f}, 0, true);
    Box({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 4.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0.0f}, kForward, hit, 10.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, trigger);
    // The same ray, now passing through the trigger at 1 to the solid box at 3.
    ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0.0f}, kForward, hit, 10.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    // The eye inside the player's own capsule does not see the capsule.
    auto* cc = Character({0.5f, 0.0f, -3.0f});
    // The capsule's top cap is centred at height 1.5 with radius 0.3, so an eye at 1.6 is inside
    // it. The Player mask keeps the boxes ahead from answering instead.
    ASSERT_TRUE(Physics::Raycast({0.5f, 1.6f, -3.0f}, kForward, hit, 10.0f, Engine::LayerMask::FromLayer(Player)) ==
                false);
    // From z = -5, outside the capsule, the same mask does find it.
    EXPECT_TRUE(Physics::Raycast({0.5f, 1.0f, -5.0f}, kForward, hit, 10.0f, Engine::LayerMask::FromLayer(Player)));
    EXPECT_EQ(hit.collider, cc);
}

TEST_F(PhysicsFixture, FloorIsHitBelowItsHeightWithItsCell) {
    Engine::PhysicsWorld::Current().SetFloor(0.0f, Ground);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2.5f, 3.0f, 1.5f}, {0, -1, 0}, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
    // The point hit is at height 0, but the cell reported is the one below the surface, in row -1.
    // The x and z of 2.5 and 1.5 round down to 2 and 1.
    EXPECT_EQ(hit.cell, glm::ivec3(2, -1, 1));
    EXPECT_EQ(hit.normal, glm::vec3(0, 1, 0));
}

TEST_F(PhysicsFixture, CheckSphereSeesCellsCollidersAndTheFloorByMask) {
    cells.Fill({0, 0, 0}, {0, 0, 0});
    Box({4.0f, 0.0f, 0.0f}, {5.0f, 1.0f, 1.0f}, Attackable, true);
    int ground = Engine::LayerMask::FromLayer(Ground);
    // The cell ends at x = 1. A sphere of radius 0.5 at 1.4 reaches back to 0.9 and touches it; at
    // 1.6 it reaches only 1.1.
    EXPECT_TRUE(Physics::CheckSphere({1.4f, 0.5f, 0.5f}, 0.5f, ground));
    EXPECT_FALSE(Physics::CheckSphere({1.6f, 0.5f, 0.5f}, 0.5f, ground));
    EXPECT_FALSE(Physics::CheckSphere({1.4f, 0.5f, 0.5f}, 0.5f, Engine::LayerMask::FromLayer(Attackable)));
    // A trigger counts unless the query ignores triggers.
    EXPECT_TRUE(Physics::CheckSphere({3.8f, 0.5f, 0.5f}, 0.5f, Physics::AllLayers));
    // The sphere reaches x = 4.3, inside the trigger that begins at 4, so only the trigger setting
    // makes this false.
    EXPECT_FALSE(Physics::CheckSphere({3.8f, 0.5f, 0.5f}, 0.5f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // Added only now because the spheres above reach down to height 0, where the floor could
    // answer for them.
    Engine::PhysicsWorld::Current().SetFloor(0.0f, Ground);
    // The sphere's lowest point is at -0.2 here and at 0.1 in the next check.
    EXPECT_TRUE(Physics::CheckSphere({10.0f, 0.3f, 10.0f}, 0.5f, ground));
    EXPECT_FALSE(Physics::CheckSphere({10.0f, 0.6f, 10.0f}, 0.5f, ground));
}

TEST_F(PhysicsFixture, OverlapSphereListsTheCollidersItTouches) {
    auto* box = Box({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto* go = Engine::GameObject::Create("Ball");
    go->transform().SetPosition({2.0f, 0.5f, 0.5f});
    auto* ball = go->AddComponent<Engine::SphereCollider>();
    ball->SetRadius(0.4f);
    Box({9.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 1.0f});
    // The sphere covers x from 0.8 to 1.8. The box ends at 1.0 and the ball begins at 1.6, so both
    // are touched, while the box at 9 is far off.
    auto found = Physics::OverlapSphere({1.3f, 0.5f, 0.5f}, 0.5f);
    ASSERT_EQ(found.size(), 2u);
    // Searched for rather than indexed, so the test does not depend on the order of the results.
    EXPECT_NE(std::find(found.begin(), found.end(), box), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), ball), found.end());
    std::array<Engine::Collider*, 1> one;
    // Two colliders touch, but the count stops at the buffer's size.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.3f, 0.5f, 0.5f}, 0.5f, one), 1);
}

TEST_F(PhysicsFixture, MeshColliderBlocksRaysAndMovesUntilSwitchedOff) {
    // One upward face of a block at height 1, as a chunk's collider mesh holds it.
    auto mesh = std::make_shared<Engine::Mesh>();
    std::array<glm::vec3, 4> quad{glm::vec3(-2, 1, -2), glm::vec3(-2, 1, 2), glm::vec3(2, 1, -2), glm::vec3(2, 1, 2)};
    mesh->SetVertices(quad);
    // The winding makes both triangles face up: for the first, (v1 - v0) x (v2 - v0) points along
    // +y. The ray from above and the normal it reports rely on that.
    mesh->SetTriangles({0, 1, 2, 2, 1, 3});
    auto* go = Engine::GameObject::Create("Chunk");
    go->SetLayer(Ground);
    auto* collider = go->AddComponent<Engine::MeshCollider>();
    collider->SetSharedMesh(mesh);
    EXPECT_EQ(collider->triangleCount(), 2);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.3f, 3.0f, 0.7f}, {0, -1, 0}, hit, 5.0f));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5f);
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.normal, glm::vec3(0, 1, 0));

    auto* cc = Character({0.0f, 1.5f, 0.0f});
    // Twenty frames ask for 1.0 of fall, from 1.5 to 0.5, so resting at 1.02 means that the mesh
    // stopped it.
    MoveFrames(cc, {0.0f, -0.05f, 0.0f}, 20);
    EXPECT_NEAR(cc->transform().position().y, 1.02f, 1e-3f);

    collider->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0.3f, 3.0f, 0.7f}, {0, -1, 0}, hit, 5.0f));
    // With the mesh off, five frames take the feet from 1.02 to about 0.77, below the face that
    // held them.
    MoveFrames(cc, {0.0f, -0.05f, 0.0f}, 5);
    EXPECT_LT(cc->transform().position().y, 0.9f);

    // Index 7 is past the four vertices. The call must fail as a whole and leave no triangles,
    // neither the valid part of the new list nor the two from before.
    std::array<int, 3> bad{0, 1, 7};
    EXPECT_FALSE(collider->SetTriangles(quad, bad));
    EXPECT_EQ(collider->triangleCount(), 0);
}

// Layers run from 0 to 31, one bit each in the mask, so 32 is refused. An unknown name gives -1 as
// a layer but adds no bit to a mask, so GetMask returns just 4096 + 8192.
TEST(PhysicsLayers, NamesAndMasks) {
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(12, "TestGround"));
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(13, "TestEnemy"));
    EXPECT_EQ(Engine::LayerMask::NameToLayer("TestEnemy"), 13);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Engine::LayerMask::GetMask({"TestGround", "TestEnemy", "Nothing"}), (1 << 12) | (1 << 13));
    EXPECT_FALSE(Engine::LayerMask::SetLayerName(32, "TooFar"));
    EXPECT_TRUE(Engine::LayerMask::Contains(Engine::LayerMask::All, 31));
    EXPECT_FALSE(Engine::LayerMask::Contains(1 << 3, 4));
}

}  // namespace
