// Scene 2 with its sky, fog box and clouds, played by keyboard: G turns flight on,
// space rises and the player hovers; the snapshot tells the sky and the motion source.
#include <gtest/gtest.h>

#include "App/WorldEnvironment.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/Camera.h"
#include "Game/CreativeSceneFixture.h"
#include "Scripts/Core/Environment/WorldCloudSpawner.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Player/PlayerFlyController.h"

namespace {

// The start time set through the app is shared by the whole process. It is cleared in TearDown,
// not at the end of the test, so a failed ASSERT cannot leave 23:00 behind for the next scene.
class EnvironmentSceneTest : public TestSupport::CreativeSceneFixture {
protected:
    void TearDown() override {
        Tolvarin::App::SetStartTimeOfDay(std::nullopt);
        CreativeSceneFixture::TearDown();
    }
};

TEST_F(EnvironmentSceneTest, ACreativeWorldStartsAtNoonUnderItsSkyAndTheTimeFlagMovesIt) {
    // Two frames are enough for the sky, but the player is still falling; the fog height is
    // therefore checked only after 60 more.
    BootCreativeWorld(2);
    nlohmann::json sky = Engine::StateReport::Collect()["sky"];
    ASSERT_TRUE(sky.is_object());
    EXPECT_EQ(sky["period"], "Noon");
    EXPECT_EQ(sky["clock"], "12:00");
    EXPECT_GT(sky["sunDirection"][1].get<float>(), 0.9f) << "the sun high up";

    // The fog box spans the respawn box (407 x 101 x 407) and follows the player's height.
    Engine::GameObject* edge = runtime->Find("EdgeFog");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->transform().localScale(), glm::vec3(407.0f, 101.0f, 407.0f));
    Frames(60);
    EXPECT_NEAR(edge->transform().position().y, dude->Position().y, 1e-4f);
    EXPECT_EQ(edge->transform().position().x, 208.0f);

    auto* clouds = runtime->FindObjectOfType<Tolvarin::Core::Environment::WorldCloudSpawner>();
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->Clouds().size(), 20u);
    // Chunks end at the draw distance; the clouds reach the far plane.
    Engine::Camera* eye = dude->ViewPoint();
    ASSERT_NE(eye, nullptr);
    // A layer distance of 0 sets no limit of its own, which leaves the camera's far plane as the
    // limit for clouds.
    EXPECT_EQ(eye->layerCullDistances()[Tolvarin::Core::GameLayers::Clouds], 0.0f);
    EXPECT_GT(eye->layerCullDistances()[Tolvarin::Core::GameLayers::Ground], 0.0f);

    // Set before the load because the scene takes its time of day when it starts. The reload
    // replaces the scene, so dude, edge, clouds and eye must not be used after it.
    Tolvarin::App::SetStartTimeOfDay(23.0f);
    runtime->LoadSceneNow(2);
    Frames(2);
    sky = Engine::StateReport::Collect()["sky"];
    EXPECT_EQ(sky["period"], "Night");
    EXPECT_EQ(sky["clock"], "23:00");
    EXPECT_LT(sky["sunDirection"][1].get<float>(), -0.5f);
}

TEST_F(EnvironmentSceneTest, GTurnsFlightOnAndSpaceFliesUp) {
    // The player has to be on the ground first, since this height is the reference for both the
    // climb and the landing.
    BootCreativeWorld(90);
    ASSERT_NE(dude, nullptr);
    auto* fly = dude->GetComponent<Tolvarin::Player::PlayerFlyController>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(Engine::StateReport::Collect()["player"]["motion"], "walk");
    const float ground = dude->Position().y;

    // G is a toggle. It is held for two frames and released for two, so the game sees one full
    // press and a later press counts as new.
    KeyDown("g");
    Frames(2);
    KeyUp("g");
    Frames(2);
    EXPECT_TRUE(fly->IsFlying());
    KeyDown("space");
    Frames(60);
    KeyUp("space");
    Frames(2);
    const float high = dude->Position().y;
    EXPECT_GT(high, ground + 4.0f) << "space rises while flying";
    Frames(60);
    EXPECT_NEAR(dude->Position().y, high, 0.05f) << "and the player hovers";
    const nlohmann::json player = Engine::StateReport::Collect()["player"];
    EXPECT_EQ(player["motion"], "fly");
    EXPECT_EQ(player["flying"], true);
    EXPECT_EQ(player["underwater"], false);

    KeyDown("g");
    Frames(2);
    KeyUp("g");
    // The fall from the hover height needs longer than the climb's 60 frames. The tolerance is
    // wider than for hovering because the landing spot need not be level with the start.
    Frames(150);
    EXPECT_NEAR(dude->Position().y, ground, 1.5f) << "switched off, the player lands again";
    EXPECT_EQ(Engine::StateReport::Collect()["player"]["motion"], "walk");
}

}  // namespace
