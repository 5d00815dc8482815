// Scene 1 played headless: from the beach the player walks into the sea, swims,
// dives with ctrl until the view turns blue and foggy, and loses stamina meanwhile;
// the sea is drawn around the island every frame.
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/Environment/OceanRenderer.h"
#include "Scripts/Core/Environment/SkyboxSettingsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/PlayerSwimController.h"
#include "Scripts/Player/PlayerUnderwaterEffect.h"

namespace {

// Boots scene 0 and then scene 1 in process, steps them frame by frame, and keeps pointers, not
// owned here, to the player and its swim component. The test probes block columns for a shore,
// sets the player down near it, then holds keys and polls the swim component until its state
// changes. Results come both from live components and from the state report. Stamina is sampled
// before the walk and again once the player is under water, so the two drains are measured apart.
class SurvivalSwimTest : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(60);
        dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the body can use dude
        // and swim without checking them.
        ASSERT_NE(dude, nullptr);
        swim = dude->GetComponent<Tolvarin::Player::PlayerSwimController>();
        ASSERT_NE(swim, nullptr);
        waterHeight = Tolvarin::Game::GameHub::One()->WorldSettings()->WaterHeight();
    }
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // The highest solid cell of a column, or -1 for open sea down to the floor.
    int TopOf(int x, int z) {
        for (int y = waterHeight + 12; y >= 0; --y) {
            Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
            if (dude->TryGetBlockInPosition({x, y, z}, item)) return y;
        }
        return -1;
    }
    nlohmann::json Player() { return Engine::StateReport::Collect()["player"]; }

    Tolvarin::Player::Dude* dude = nullptr;
    Tolvarin::Player::PlayerSwimController* swim = nullptr;
    int waterHeight = 0;
};

TEST_F(SurvivalSwimTest, AWalkIntoTheSeaSwimsAndADiveTurnsTheViewBlue) {
    ASSERT_NE(runtime->FindObjectOfType<Tolvarin::Core::Environment::OceanRenderer>(), nullptr) << "the island has its sea";
    // Along +x from the spawn: the last dry beach cell before the sea.
    const glm::vec3 spawn = dude->Position();
    // floor, not a plain cast, picks the right cell for a negative z: -2.3 lies in cell -3, while
    // a cast would give -2.
    const int z = static_cast<int>(std::floor(spawn.z));
    int beach = -1;
    for (int x = static_cast<int>(spawn.x); x < static_cast<int>(spawn.x) + 150; ++x) {
        const int top = TopOf(x, z), next = TopOf(x + 1, z);
        // With waterHeight 10, a top of 9 to 11 counts as beach and the next column must top out
        // at 8 or lower. The -1 of a column with no solid cell passes that too.
        if (top >= waterHeight - 1 && top <= waterHeight + 1 && next < waterHeight - 1) {
            beach = x;
            break;
        }
    }
    ASSERT_GE(beach, 0) << "no shore east of the spawn";
    // This is the centre of the cell four back from the shore, standing on its top block: beach 50
    // gives x 46.5, inside cell 46.
    dude->transform().SetPosition({beach - 3.5f, static_cast<float>(TopOf(beach - 4, z) + 1), z + 0.5f});
    dude->transform().SetRotation(Engine::EulerToQuat({0.0f, 90.0f, 0.0f}));  // facing +x, the sea
    Frames(30);
    const float stamina = dude->Stats()->Stamina().Value();

    KeyDown("w");
    int frames = 0;
    // The frame cap turns a walk that never reaches water into a failed assertion instead of an
    // endless loop.
    while (!swim->IsInWater() && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(swim->IsInWater()) << "walked " << frames << " frames and never reached the water";
    Frames(30);
    EXPECT_EQ(Player()["motion"], "swim");
    EXPECT_LT(dude->Stats()->Stamina().Value(), stamina) << "swimming drains stamina";
    KeyUp("w");

    KeyDown("leftCtrl");
    frames = 0;
    while (!swim->IsUnderwater() && frames < 300) {
        Frames(1);
        ++frames;
    }
    // Ctrl stays held for two more frames, so the fog and the view are read a little after the
    // dive first registers.
    Frames(2);
    KeyUp("leftCtrl");
    ASSERT_TRUE(swim->IsUnderwater()) << "ctrl dives";
    const nlohmann::json player = Player();
    EXPECT_EQ(player["underwater"], true);
    const auto* sky = Engine::AssetDatabase::Current()->Load<Tolvarin::Core::Environment::SkyboxSettingsData>(
        Tolvarin::Core::Environment::SkyboxSettingsData::AssetPath);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), sky->UnderwaterFogRange.Max) << "thick fog under water";
    EXPECT_EQ(Engine::StateReport::Collect()["sky"]["underwaterFog"], true);
    auto* view = runtime->FindObjectOfType<Tolvarin::Player::PlayerUnderwaterEffect>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "the blue wash is on";
    const float under = dude->Stats()->Stamina().Value();
    // 60 frames at 0.1 a step make the expected 6.0, which takes one step per frame and a player
    // who stays under throughout.
    Frames(60);
    EXPECT_NEAR(under - dude->Stats()->Stamina().Value(), 6.0f, 0.01f) << "0.1 a step under water, even still";
}

}  // namespace
