/*
 * Puts a character capsule into small scenes and checks where it comes to rest, what it reports
 * touching and how fast it says it moved. The ground, walls and ceilings are mostly solid cells,
 * with a floor plane or boxes where the kind of obstacle matters. Most motion goes through
 * MoveFrames, which steps the runtime before each Move, so a frame count times the step gives the
 * distance asked for. Expected positions follow from the fixture's capsule, 0.3 in radius and 1.8
 * high, kept one skin width off the surface that stops it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Physics/PhysicsFixture.h"

namespace {

using Engine::CollisionFlags;
using TestSupport::PhysicsFixture;

// Must equal the skin width the fixture's Character sets, since the resting heights and wall
// distances below are computed from it.
constexpr float kSkin = 0.02f;
// Added to walking steps too, so the capsule keeps touching the ground.
const glm::vec3 kGravityStep(0.0f, -0.05f, 0.0f);

class CharacterControllerTest : public PhysicsFixture {
protected:
    // A floor of cells: the top of row y = -1 is the ground at height 0.
    void CellFloor(int half = 6) { cells.Fill({-half, -1, -half}, {half, -1, half}); }
};

// The 40 frames ask for 2.0 of fall from height 1.0, so about half of them press against the
// ground and test that it stays grounded.
TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStaysGrounded) {
    struct Case {
        const char* name;
        bool cellFloor;
    };
    for (Case c : {Case{"cells", true}, Case{"floor plane", false}}) {
        SCOPED_TRACE(c.name);
        // Empties the same object the physics world points to, so it needs no new registration.
        cells = {};
        if (c.cellFloor) CellFloor();
        else Engine::PhysicsWorld::Current().SetFloor(0.0f, Ground);
        auto* cc = Character({0.5f, 1.0f, 0.5f});
        MoveFrames(cc, kGravityStep, 40);
        EXPECT_TRUE(cc->isGrounded());
        EXPECT_TRUE(Any(cc->collisionFlags() & CollisionFlags::Below));
        EXPECT_NEAR(cc->transform().position().y, kSkin, 1e-3f);
        // Pressed into the ground it does not move, so its velocity is zero.
        EXPECT_NEAR(glm::length(cc->velocity()), 0.0f, 1e-3f);
        // Both go before the next case, or the floor plane or the old capsule would still be in
        // its scene.
        Engine::PhysicsWorld::Current().ClearFloor();
        Engine::DestroyImmediate(cc->gameObject());
    }
}

TEST_F(CharacterControllerTest, VelocityIsTheLastDisplacementOverTheFrameTime) {
    CellFloor();
    auto* cc = Character({0.5f, kSkin, 0.5f});
    MoveFrames(cc, {0.0f, -0.01f, 0.0f}, 2);
    // One frame only: velocity must come from this last move, not from the two settling frames.
    // The ground cancels the downward part, so y is zero.
    MoveFrames(cc, {0.05f, -0.01f, 0.0f}, 1);
    EXPECT_NEAR(cc->velocity().x, 0.05f / Engine::Time::deltaTime(), 1e-2f);
    EXPECT_NEAR(cc->velocity().y, 0.0f, 1e-2f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // The step offset is 0.3, so 0.25 lies below it and 0.5 above.
    for (Case c : {Case{0.25f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        cells = {};
        CellFloor();
        auto* step = Box({1.0f, 0.0f, -3.0f}, {4.0f, c.height, 3.0f});
        auto* cc = Character({0.0f, kSkin, 0.5f});
        MoveFrames(cc, kGravityStep, 2);
        MoveFrames(cc, {0.05f, -0.05f, 0.0f}, 40);
        glm::vec3 p = cc->transform().position();
        if (c.climbs) {
            EXPECT_GT(p.x, 1.5f);
            EXPECT_NEAR(p.y, c.height + kSkin, 1e-3f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_LT(p.x, 1.0f - 0.3f);
            // The step's face is at x = 1, so a blocked capsule's centre stops at 1 - 0.3 - 0.02 =
            // 0.68, inside the accepted 0.66 to 0.70.
            EXPECT_GT(p.x, 1.0f - 0.3f - 2.0f * kSkin);
            EXPECT_NEAR(p.y, kSkin, 1e-3f);
            EXPECT_TRUE(Any(cc->collisionFlags() & CollisionFlags::Sides));
        }
        Engine::DestroyImmediate(step->gameObject());
        Engine::DestroyImmediate(cc->gameObject());
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    CellFloor();
    cells.Fill({2, 0, -6}, {2, 2, 6});
    auto* cc = Character({1.0f, kSkin, 0.0f});
    MoveFrames(cc, kGravityStep, 2);
    // Asks for 1.5 along both x and z. From x = 1 that would end at 2.5, but the wall's face at x
    // = 2 holds the centre at 1.68 while z goes on.
    MoveFrames(cc, {0.05f, -0.05f, 0.05f}, 30);
    glm::vec3 p = cc->transform().position();
    EXPECT_NEAR(p.x, 2.0f - 0.3f - kSkin, 2e-3f);
    EXPECT_GT(p.z, 1.4f);  // most of the 1.5 along the wall
    EXPECT_TRUE(Any(cc->collisionFlags() & CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, StopsAtTheCeiling) {
    CellFloor();
    cells.Fill({-1, 2, -1}, {1, 2, 1});  // ceiling at height 2, 0.2 above the head
    auto* cc = Character({0.5f, kSkin, 0.5f});
    MoveFrames(cc, kGravityStep, 2);
    // Steps and moves by hand because the flags this one Move returns are what is tested.
    // Unhindered, a rise of 0.5 would take the head to 2.32.
    runtime->Step();
    CollisionFlags flags = cc->Move({0.0f, 0.5f, 0.0f});
    EXPECT_TRUE(Any(flags & CollisionFlags::Above));
    EXPECT_NEAR(cc->bounds().max().y, 2.0f - kSkin, 1e-3f);
}

TEST_F(CharacterControllerTest, FallsIntoAPit) {
    cells.Fill({-6, -4, -6}, {6, -1, 6});
    // The hole spans x from 2 to 3 and its bottom is the top of row y = -4, at height -3.
    cells.Fill({2, -3, 0}, {2, -1, 0}, false);  // a hole one cell wide, three deep
    auto* cc = Character({0.5f, kSkin, 0.5f});
    MoveFrames(cc, kGravityStep, 2);
    // Walk to the pit centre, then keep falling.
    MoveFrames(cc, {0.05f, -0.05f, 0.0f}, 40);
    // Sixty frames ask for 3.0, the drop from 0.02 to -2.98, so the bottom is reached even if the
    // walk ended without any fall.
    MoveFrames(cc, kGravityStep, 60);
    glm::vec3 p = cc->transform().position();
    EXPECT_NEAR(p.y, -3.0f + kSkin, 1e-3f);
    EXPECT_GT(p.x, 2.0f);
    EXPECT_LT(p.x, 3.0f);
    // It cannot walk out: the pit wall is far higher than a step.
    MoveFrames(cc, {0.05f, -0.05f, 0.0f}, 30);
    EXPECT_LT(cc->transform().position().x, 3.0f - 0.3f);
}

TEST_F(CharacterControllerTest, LeavesABlockItStartsInside) {
    CellFloor();
    cells.Fill({0, 0, 0}, {0, 0, 0});
    // Feet straddling the block's corner, the way a cell-corner save put them.
    auto* cc = Character({0.9f, 0.5f, 0.9f});
    Engine::PhysicsShape capsule;
    ASSERT_TRUE(cc->TryGetShape(capsule));
    // Proves the setup first: the capsule really overlaps the block, so the small push at the end
    // means that the Move freed it.
    ASSERT_GT(glm::length(Engine::PhysicsWorld::Current().PushOut(capsule, 0.0f, Engine::LayerMask::All, cc)), 0.1f);
    runtime->Step();
    cc->Move({0.0f, -0.01f, 0.0f});
    // The shape is fetched again because the earlier one describes the capsule before the Move.
    ASSERT_TRUE(cc->TryGetShape(capsule));
    EXPECT_LT(glm::length(Engine::PhysicsWorld::Current().PushOut(capsule, 0.0f, Engine::LayerMask::All, cc)), 1e-4f);
}

TEST_F(CharacterControllerTest, ATeleportTakesEffectAtOnce) {
    CellFloor();
    auto* cc = Character({0.5f, kSkin, 0.5f});
    MoveFrames(cc, kGravityStep, 2);
    cc->transform().SetPosition({4.5f, 3.0f, 4.5f});
    // Brings the new position into physics without a frame, so the bounds are right before the
    // next Step.
    Engine::Physics::SyncTransforms();
    EXPECT_NEAR(cc->bounds().center.x, 4.5f, 1e-5f);
    runtime->Step();
    cc->Move({0.0f, -0.1f, 0.0f});
    // 3.0 - 0.1 shows that the Move starts from the new place.
    EXPECT_NEAR(cc->transform().position().y, 2.9f, 1e-4f);
    EXPECT_NEAR(cc->transform().position().x, 4.5f, 1e-5f);
}

// Feet at y = 2 plus 1.8 of height gives 3.8, and the sides lie 0.3 from the centre. The skin is
// not part of the bounds.
TEST_F(CharacterControllerTest, BoundsAreTheCapsuleBox) {
    auto* cc = Character({1.0f, 2.0f, 3.0f});
    Engine::Bounds b = cc->bounds();
    EXPECT_NEAR(b.min().y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.max().y, 3.8f, 1e-5f);
    EXPECT_NEAR(b.min().x, 0.7f, 1e-5f);
    EXPECT_NEAR(b.max().z, 3.3f, 1e-5f);
}

TEST_F(CharacterControllerTest, StandsOnBoxesAndIgnoresTriggers) {
    Engine::PhysicsWorld::Current().SetFloor(0.0f, Ground);
    Box({-2.0f, 0.0f, -2.0f}, {2.0f, 1.0f, 2.0f});
    Box({-2.0f, 1.0f, -2.0f}, {2.0f, 3.0f, 2.0f}, 0, true);  // a trigger volume on top
    auto* cc = Character({0.0f, 2.0f, 0.0f});
    // Enough for 2.0 of fall, down to the floor if the solid box failed to stop it. The capsule
    // starts inside the trigger and must fall through it to the box top at 1.
    MoveFrames(cc, kGravityStep, 40);
    EXPECT_NEAR(cc->transform().position().y, 1.0f + kSkin, 1e-3f);
    EXPECT_TRUE(cc->isGrounded());
}

}  // namespace
