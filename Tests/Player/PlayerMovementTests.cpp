/*
 * Runs a spawned avatar through fixed counts of frames under set inputs and checks where its feet
 * are, how fast it moves and what its stamina and health become. Each test starts with the avatar
 * settled on the floor. Sixty frames make one second, so the counts read as durations.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Player/PlayerFixture.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"

namespace {

using TestSupport::PlayerFixture;

class PlayerMovementTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SpawnPlayer({20.0f, 0.0f, 20.0f});
        Frames(10);  // settle on the floor
    }
    glm::vec3 Feet() const { return player->transform().position(); }
};

TEST_F(PlayerMovementTest, WalkingSpeedSettlesAtTheInputsShare) {
    struct Case {
        glm::vec2 input;
        float settled;
    };
    for (Case c : {Case{{0.0f, 1.0f}, 4.0f}, Case{{0.5f, 0.0f}, 2.0f}}) {
        SCOPED_TRACE(c.settled);
        input.move = c.input;
        Frames(90);
        EXPECT_NEAR(movement->speed(), c.settled, 0.005f);
        // A thousandth is the speed's grain.
        EXPECT_FLOAT_EQ(movement->speed() * 1000.0f, std::nearbyint(movement->speed() * 1000.0f));
        // Each case walks along one axis, z for the first and x for the second, so the sum
        // measures either walk.
        float before = Feet().z + Feet().x;
        Frames(60);
        EXPECT_NEAR(Feet().z + Feet().x - before, c.settled, 0.05f);  // one second of walking
        input.move = {};
        Frames(60);
        EXPECT_EQ(movement->speed(), 0.0f);
    }
}

TEST_F(PlayerMovementTest, AJumpRisesAboutItsHeightAndCostsStamina) {
    input.jump = true;
    Frames(1);
    input.jump = false;
    // 30 spent, and the take-off frame still counts as grounded: +0.1.
    EXPECT_NEAR(stats->Stamina().Value(), 70.1f, 1e-4f);
    float top = 0.0f;
    int apexFrame = 0;
    // Frame f ends f/60 s after the take-off frame; the strict comparison keeps the first frame at
    // the top, expected near f = 24.
    for (int f = 1; f < 60; ++f) {
        Frames(1);
        if (Feet().y > top) {
            top = Feet().y;
            apexFrame = f;
        }
    }
    EXPECT_GT(top, 1.1f);
    EXPECT_LT(top, 1.25f);
    EXPECT_NEAR(apexFrame / 60.0f, 0.4f, 0.05f);
    EXPECT_TRUE(movement->grounded());
    EXPECT_EQ(stats->Health().Value(), 50.0f);  // an ordinary jump never hurts
}

TEST_F(PlayerMovementTest, NoJumpWithoutStaminaOrTooSoonAfterLanding) {
    // One short of the 30 a jump costs; six grounded frames then give 6 * 0.1 = 0.6 back.
    stats->Stamina().SetValue(29.0f);
    input.jump = true;
    Frames(1);
    input.jump = false;
    Frames(5);
    EXPECT_LT(Feet().y, 0.1f);
    EXPECT_NEAR(stats->Stamina().Value(), 29.6f, 0.01f);  // grounded frames restore 0.1 each

    // Full stamina leaves about 70 after the jump, so a refusal of the second press can't come
    // from a lack of it.
    stats->Stamina().SetValue(100.0f);
    input.jump = true;
    Frames(1);
    input.jump = false;
    while (!movement->grounded() || movement->verticalVelocity() > 0.0f) Frames(1);
    // Landed: within the jump timeout a press is ignored.
    float before = stats->Stamina().Value();
    input.jump = true;
    Frames(1);
    input.jump = false;
    EXPECT_GE(stats->Stamina().Value(), before);
    EXPECT_LE(movement->verticalVelocity(), 0.0f);
}

TEST_F(PlayerMovementTest, AFallOfTwentyUnitsCostsWhatTheTableGives) {
    player->transform().SetPosition({20.0f, 20.0f, 20.0f});
    Engine::LogCapture log;
    float fallTime = 0.0f;
    // The height is tested too, because grounded still holds its value from the floor when the
    // loop starts at 20 units up.
    for (int f = 0; f < 180 && !(movement->grounded() && Feet().y < 0.1f); ++f) {
        Frames(1);
        fallTime = std::max(fallTime, movement->fallTimer());
    }
    Frames(5);
    // Ten health per second of falling, rounded: about 1.6 s costs 16.
    int expected = static_cast<int>(std::nearbyint(10.0f * fallTime));
    EXPECT_GE(expected, 15);
    EXPECT_LE(expected, 17);
    EXPECT_EQ(stats->Health().Value(), 50.0f - static_cast<float>(expected));
    EXPECT_TRUE(log.Contains("Fall Time: "));
}

TEST_F(PlayerMovementTest, NoFallDamageWhileSuppressed) {
    movement->SetFallDamageSuppressed(true);
    player->transform().SetPosition({20.0f, 20.0f, 20.0f});
    // These 2.5 s outlast the fall of about 1.6 s, so the landing is included.
    Frames(150);
    EXPECT_EQ(stats->Health().Value(), 50.0f);
}

TEST_F(PlayerMovementTest, FallSpeedIsCappedAtTerminalVelocity) {
    Engine::PhysicsWorld::Current().ClearFloor();
    player->transform().SetPosition({20.0f, 90.0f, 20.0f});
    // A low cap is reached well within the two seconds, and with the floor gone no landing resets
    // the speed.
    movement->_terminalVelocity = 10.0f;
    Frames(120);
    EXPECT_FLOAT_EQ(movement->verticalVelocity(), -10.0f);
}

TEST_F(PlayerMovementTest, AtTheBoundsEdgeTheAvatarStillFalls) {
    glm::vec3 edge = TestSupport::RespawnBoundsMin(*TestSupport::SurvivalWorldSettings(*assets));
    // Half a unit from the edge and 6 up, so the avatar meets the edge while still in the air.
    player->transform().SetPosition({edge.x + 0.5f, 6.0f, 20.0f});
    input.move = {-1.0f, 0.0f};  // walking out over the edge
    Frames(120);
    EXPECT_GE(Feet().x, edge.x);
    EXPECT_LT(Feet().y, 0.1f);  // landed instead of hanging in the air
}

TEST_F(PlayerMovementTest, APushBackCarriesAboutThreeQuartersOfAUnit) {
    float start = Feet().x;
    movement->Push({1.0f, 0.0f, 0.0f});
    Frames(180);
    EXPECT_NEAR(Feet().x - start, 0.75f, 0.08f);
}

TEST_F(PlayerMovementTest, LookTurnsTheAvatarAndClampsThePitch) {
    auto* cameraRoot = Engine::GameObject::Create("CameraRoot");
    cameraRoot->transform().SetParent(&player->transform(), false);
    movement->_playerFollowCamera = &cameraRoot->transform();
    input.look = {90.0f, 0.0f};
    Frames(1);
    input.look = {0.0f, 200.0f};
    Frames(1);
    input.look = {};
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-4f);  // positive yaw turns right
    EXPECT_EQ(movement->cameraTargetPitch(), 90.0f);
    // -400 first gains a full turn to become -40, which is in range; a bare clamp would give -90.
    EXPECT_EQ(Tolvarin::Player::PlayerMovementController::ClampAngle(-400.0f, -90.0f, 90.0f), -40.0f);
}

TEST_F(PlayerMovementTest, TheFirstActiveSourceMovesTheAvatar) {
    Tolvarin::Player::MotionAction hover(1, nullptr, [] { return true; });
    // 0.01 a frame over 30 frames gives the 0.3 checked below. The controller gets the address of
    // this local, so it has to outlive those frames.
    hover.UpdateResult(true, {0.0f, 0.0f, 0.01f});
    float z = Feet().z;
    float fallTimer = movement->fallTimer();
    movement->InjectMotionAction(&hover);
    Frames(30);
    EXPECT_NEAR(Feet().z - z, 0.3f, 1e-3f);
    EXPECT_EQ(movement->fallTimer(), fallTimer);  // walking stood still
}

}  // namespace
