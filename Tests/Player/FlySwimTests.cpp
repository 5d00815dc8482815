// Flight and swimming on a stand-in avatar: the fly toggle and its preference, fly
// speed, hover and no fall damage; the swim lines, no rise above the swim line, the
// jump out for 30 stamina, the drain per 1/60 s step, the splash, the underwater view.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Player/PlayerFixture.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"
#include "Scripts/Player/PlayerFlyController.h"
#include "Scripts/Player/PlayerSwimController.h"
#include "Scripts/Player/PlayerUnderwaterEffect.h"
#include "Scripts/Player/PlayerUnderwaterEffectData.h"

namespace {

using Tolvarin::Player::PlayerFlyController;
using Tolvarin::Player::PlayerSwimController;

// Builds on the player fixture but attaches its own set of parts, because the flight controller
// has to be on the object before it is switched on. The swim tests below reuse the same wiring
// with a different controller.
class FlightTest : public TestSupport::PlayerFixture {
protected:
    // Any stored fly preference a test needs must be written before this call. Activation comes
    // last, when the controller already finds the stats, the input and the ground mask in place.
    void SpawnFlyer(const glm::vec3& feet) {
        player = Engine::GameObject::Create("Player", nullptr, false);
        player->transform().SetPosition(feet);
        SpawnPlayerOn(player);
        fly = player->AddComponent<PlayerFlyController>();
        player->SetActive(true);
    }
    // The fixture's parts on an object made inactive by the caller.
    void SpawnPlayerOn(Engine::GameObject* go) {
        // Repeats the wiring of SpawnPlayer without creating or activating the object, so the
        // caller can add one more controller before the first frame.
        TestSupport::PlayerCapsule(go->AddComponent<Engine::CharacterController>());
        dude = go->AddComponent<TestSupport::StandInDude>();
        stats = go->AddComponent<Tolvarin::Player::SurvivalPlayerStatsController>();
        stats->SetWorldSettings(TestSupport::SurvivalWorldSettings(*assets));
        dude->stats = stats;
        dude->input = &input;
        movement = go->AddComponent<Tolvarin::Player::PlayerMovementController>();
        // Has to name the layer the floor was given in SetUp.
        movement->_groundLayers = Engine::LayerMask::FromLayer(Ground);
    }
    float Y() const { return player->transform().position().y; }

    PlayerFlyController* fly = nullptr;
};

// Checks three things after each press: the flight state, the input map and the stored value,
// which must move together between 1 and 0.
TEST_F(FlightTest, TheToggleSwitchesFlightAndRemembersIt) {
    SpawnFlyer({20.5f, 0.0f, 20.5f});
    Frames(2);
    EXPECT_FALSE(fly->IsFlying()) << "no stored preference: walking";
    EXPECT_FALSE(input.flyScheme);
    input.toggle.Invoke();
    EXPECT_TRUE(fly->IsFlying());
    EXPECT_TRUE(input.flyScheme) << "the ascent and descent map comes on";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PlayerFlyController::PreferenceKey), 1);
    input.toggle.Invoke();
    EXPECT_FALSE(fly->IsFlying());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PlayerFlyController::PreferenceKey), 0);

    // Without flight allowed the stored switch turns on to no effect; allowing it flies.
    fly->ActivateFlying(false);
    // Taking the permission away does not start flight, and the preference is still 0 from the
    // second press above.
    EXPECT_FALSE(fly->IsFlying());
    input.toggle.Invoke();
    // Two presses, yet flight starts below as soon as it is allowed. A press made while flight is
    // not allowed must therefore leave the switch on, not flip it back and forth.
    input.toggle.Invoke();
    EXPECT_FALSE(fly->IsFlying());
    fly->ActivateFlying(true);
    EXPECT_TRUE(fly->IsFlying());
}

TEST_F(FlightTest, AFlyerRisesAtFlySpeedHoversAndLandsUnhurt) {
    // Written before the spawn, since the controller is expected to pick it up at start.
    Engine::PlayerPrefs::SetInt(PlayerFlyController::PreferenceKey, 1);
    SpawnFlyer({20.5f, 0.0f, 20.5f});
    Frames(2);
    ASSERT_TRUE(fly->IsFlying()) << "the stored preference turns flight on at start";
    input.ascent = true;
    // Ninety frames let the climb reach its steady speed, so the start-up phase stays out of the
    // measurement.
    Frames(90);
    const float risen = Y();
    Frames(30);
    // Thirty frames of 1/60 s are 0.5 s, so a speed of 10 means 5 units. The tolerance of 0.3
    // accepts a climb between 4.85 and 5.15 units.
    EXPECT_NEAR((Y() - risen) / 0.5f, 10.0f, 0.3f) << "rises at the fly speed";
    input.ascent = false;
    // Gives the remaining upward motion time to die out before the hover height is taken.
    Frames(20);
    const float hover = Y();
    Frames(60);
    EXPECT_NEAR(Y(), hover, 1e-3f) << "no input: hovers, no gravity";

    input.move = {0.0f, 1.0f};
    Frames(90);
    const float z = player->transform().position().z;
    Frames(30);
    // Same measure as for the climb, now along z: the second component of the move input is
    // forward.
    EXPECT_NEAR((player->transform().position().z - z) / 0.5f, 10.0f, 0.3f) << "flies forward at the fly speed";
    input.move = {0.0f, 0.0f};

    // Switched off high up: the fall lands without damage, the fly source being there.
    const float health = stats->Health().Value();
    input.toggle.Invoke();
    Frames(240);
    // Four seconds are allowed for the fall. Checking the height first shows that the avatar
    // really landed; otherwise unchanged health would prove nothing.
    EXPECT_NEAR(Y(), 0.0f, 0.1f);
    EXPECT_EQ(stats->Health().Value(), health);
}

// Inherits the spawn helper and Y() from the flight fixture, but attaches a swim controller
// instead; fly stays null here.
class SwimTest : public FlightTest {
protected:
    static constexpr float SeaFloor = -4.0f;  // water height 0: the swim line at -0.45

    void SetUp() override {
        FlightTest::SetUp();
        // Must follow the base SetUp, which puts the floor at 0. A floor there would hold the
        // avatar above the swim line at -0.45.
        Engine::PhysicsWorld::Current().SetFloor(SeaFloor, Ground);
        // Loaded before any spawn, because SpawnSwimmer hands it to the view.
        underwaterData = assets->Load<Tolvarin::Player::PlayerUnderwaterEffectData>(
            Tolvarin::Player::PlayerUnderwaterEffectData::AssetPath);
        ASSERT_NE(underwaterData, nullptr);
    }
    void TearDown() override {
        // Clears the underwater state that a test may have left in the data before the rest is
        // torn down.
        underwaterData->ResetEffect();
        FlightTest::TearDown();
    }
    void SpawnSwimmer(const glm::vec3& feet) {
        player = Engine::GameObject::Create("Player", nullptr, false);
        player->transform().SetPosition(feet);
        SpawnPlayerOn(player);
        swim = player->AddComponent<PlayerSwimController>();
        // The view sits on an object of its own that starts inactive. The swim controller gets a
        // pointer to it, and the tests read its active flag to see whether the effect is on.
        view = Engine::GameObject::Create("UnderwaterView", nullptr, false)->AddComponent<Tolvarin::Player::PlayerUnderwaterEffect>();
        view->_data = underwaterData;
        swim->_underwaterEffect = view;
        player->SetActive(true);
    }
    float Stamina() { return stats->Stamina().Value(); }

    PlayerSwimController* swim = nullptr;
    Tolvarin::Player::PlayerUnderwaterEffect* view = nullptr;
    Tolvarin::Player::PlayerUnderwaterEffectData* underwaterData = nullptr;
};

// The swim line itself counts as in the water. Below water begins between -0.50 and -0.55, higher
// than the underwater height of -0.63, so these are separate limits and must not be merged.
TEST_F(SwimTest, TheSwimLinesFollowTheWaterHeight) {
    struct Case {
        float y;
        bool inWater, belowWater;
    } cases[] = {{-0.40f, false, false}, {-0.45f, true, false}, {-0.50f, true, false}, {-0.55f, true, true}, {-2.0f, true, true}};
    SpawnSwimmer({20.5f, -2.0f, 20.5f});
    EXPECT_FLOAT_EQ(swim->MaxSwimHeight(), -0.45f);
    EXPECT_FLOAT_EQ(swim->UnderwaterHeight(), -0.63f);
    for (const Case& c : cases) {
        // No frame runs between the move and the checks, so both answers have to follow from the
        // position at the moment of the call.
        player->transform().SetPosition({20.5f, c.y, 20.5f});
        EXPECT_EQ(swim->IsInWater(), c.inWater) << c.y;
        EXPECT_EQ(swim->IsBelowWater(), c.belowWater) << c.y;
    }
}

TEST_F(SwimTest, ASwimmerFloatsRisesToTheLineButNeverAboveIt) {
    SpawnSwimmer({20.5f, -2.0f, 20.5f});
    Frames(30);
    EXPECT_NEAR(Y(), -2.0f, 1e-3f) << "no gravity and no buoyancy in the water";
    EXPECT_TRUE(input.swimScheme);
    input.ascent = true;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // Checked after each frame, since an overshoot that sinks back would not show at the end.
        // The small margin only covers float rounding.
        ASSERT_LE(Y(), swim->MaxSwimHeight() + 1e-4f) << "frame " << i;
    }
    EXPECT_GT(Y(), -0.6f) << "rose up to the swim line";
    EXPECT_TRUE(swim->IsInWater());
}

TEST_F(SwimTest, UnderTheSurfaceStaminaDrainsPerStepAndTheViewTurnsBlue) {
    SpawnSwimmer({20.5f, -2.0f, 20.5f});
    // Lets the swim state settle before the first reading, so the measured span holds 60 full
    // steps: 60 times 0.1 is 6.
    Frames(2);
    const float start = Stamina();
    Frames(60);
    EXPECT_NEAR(start - Stamina(), 6.0f, 1e-3f) << "0.1 per 1/60 s step while under, even without moving";
    EXPECT_TRUE(swim->IsUnderwater());
    EXPECT_TRUE(underwaterData->IsUnderwater);
    EXPECT_TRUE(view->gameObject()->activeSelf());

    // At the surface and still: no drain, no restore, and the view clears.
    player->transform().SetPosition({20.5f, -0.5f, 20.5f});
    // At -0.5 the avatar is in the water but not below it. Two frames let the state change before
    // the new baseline is read.
    Frames(2);
    const float surface = Stamina();
    Frames(60);
    EXPECT_FLOAT_EQ(Stamina(), surface);
    EXPECT_FALSE(underwaterData->IsUnderwater);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // Moving at the surface drains again.
    input.move = {1.0f, 0.0f};
    Frames(30);
    // Thirty steps at 0.1 make 3, measured from the surface baseline, which the still second left
    // untouched.
    EXPECT_NEAR(surface - Stamina(), 3.0f, 1e-3f);
}

TEST_F(SwimTest, AJumpAtTheSurfaceCosts30StaminaAndLeavesTheWater) {
    SpawnSwimmer({20.5f, -0.5f, 20.5f});
    // Twelve frames are 0.2 s, twice the wait.
    Frames(12);  // past the 0.1 s wait at the surface
    ASSERT_TRUE(swim->IsInWater());
    ASSERT_FALSE(swim->IsBelowWater());
    const float before = Stamina();
    input.jump = true;
    // Tracks the peak, because the avatar may already be falling back when the loop ends.
    float highest = Y();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        highest = std::max(highest, Y());
    }
    input.jump = false;
    // The jump input stays down for all 20 frames, so a cost charged per frame would show up here.
    EXPECT_FLOAT_EQ(before - Stamina(), 30.0f) << "one jump, paid once";
    EXPECT_GT(highest, swim->MaxSwimHeight() + 0.3f) << "carried out of the water";

    // Without 30 stamina a jump does nothing.
    Frames(120);
    player->transform().SetPosition({20.5f, -0.5f, 20.5f});
    stats->Stamina().SetValue(20.0f);
    // Waits out the surface delay again, so that the refused jump can only be due to the 20
    // stamina.
    Frames(12);
    input.jump = true;
    Frames(10);
    EXPECT_NEAR(Y(), -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Stamina(), 20.0f);
}

// From 3.0 the avatar drops 3.45 units to the swim line and enters fast; from -0.2 it drops only
// 0.25.
TEST_F(SwimTest, AFastEntrySplashesAndASlowOneDoesNot) {
    struct Case {
        float startY;
        int splashes;
    } cases[] = {{3.0f, 1}, {-0.2f, 0}};
    for (const Case& c : cases) {
        SpawnSwimmer({20.5f, c.startY, 20.5f});
        Frames(90);
        EXPECT_TRUE(swim->IsInWater()) << c.startY;
        EXPECT_EQ(swim->SplashCount(), c.splashes) << "falling in from " << c.startY;
        // A fresh avatar for each case, so the splash count starts anew.
        Engine::DestroyImmediate(player);
    }
}

}  // namespace
