/*
 * Checks that the player can stand, walk and dig in the running creative world. The fixture boots
 * the scene for a single frame, so each test first runs enough frames for the player to land.
 * Walking goes through key input and is checked on the character body and again in the state
 * report. Digging skips the input: it looks up the block underfoot, hits it directly and counts
 * the destroy events that come back through the player.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Platform/StateReport.h"
#include "Game/CreativeSceneFixture.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Player/Dude.h"

namespace {

// Scene 2 booted through the menu as the game does, played with the keyboard.
class CreativePlayerTest : public TestSupport::CreativeSceneFixture {
protected:
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        BootCreativeWorld(1);
    }
    Tolvarin::Player::Dude* FindDude() { return dude; }
};

TEST_F(CreativePlayerTest, PlayerStandsOnTheGroundAndWalksForward) {
    Frames(120);
    Tolvarin::Player::Dude* dude = FindDude();
    ASSERT_NE(dude, nullptr);
    auto* body = dude->GetComponent<Engine::CharacterController>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isGrounded());
    const glm::vec3 start = dude->Position();
    Frames(30);
    EXPECT_NEAR(dude->Position().y, start.y, 0.05f) << "settled, not falling through";

    KeyDown("w");
    Frames(60);
    KeyUp("w");
    // Time to stop and come down after the key is released, so the end position is one at rest.
    Frames(60);
    const glm::vec3 end = dude->Position();
    EXPECT_GT(glm::length(glm::vec2(end.x - start.x, end.z - start.z)), 1.0f);
    // The land may slope away, but the player lands on it again.
    EXPECT_TRUE(body->isGrounded());
    EXPECT_GT(end.y, 0.0f);

    const nlohmann::json report = Engine::StateReport::Collect()["player"];
    ASSERT_TRUE(report.is_object());
    EXPECT_FLOAT_EQ(report["position"][0].get<float>(), end.x);
    EXPECT_GT(report["health"].get<float>(), 0.0f);
    EXPECT_TRUE(report["stamina"].is_number());
    EXPECT_TRUE(report["selectedItem"].is_null()) << "a new player's hand is empty";
}

TEST_F(CreativePlayerTest, DiggingTheBlockUnderfootRemovesItFromTheWorld) {
    Frames(60);
    Tolvarin::Player::Dude* dude = FindDude();
    ASSERT_NE(dude, nullptr);
    const glm::vec3 feet = dude->Position();
    // Half a cell below the feet lies inside the block stood on: feet at y 12.0 give 11.5 and so
    // cell 11. floor is needed because a plain cast rounds toward zero, turning -0.3 into 0
    // instead of -1.
    const glm::ivec3 cell(static_cast<int>(std::floor(feet.x)), static_cast<int>(std::floor(feet.y - 0.5f)),
                          static_cast<int>(std::floor(feet.z)));
    Tolvarin::Core::Worlds::IHittableItem* block = nullptr;
    ASSERT_TRUE(dude->TryGetBlockInPosition(cell, block));
    int destroyed = 0;
    auto sub = dude->OnDestroyBlockEvent().Subscribe([&](glm::ivec3 c, int) {
        EXPECT_EQ(c, cell);
        ++destroyed;
    });
    block->Hit(dude, 1, 2.5f);
    EXPECT_EQ(destroyed, 0) << "one weak hit leaves the block";
    block->Hit(dude, 100000, 2.5f);
    // The block is already destroyed by the hit before, so this one must not raise a second event.
    block->Hit(dude, 100000, 2.5f);
    EXPECT_EQ(destroyed, 1) << "destroyed once, however often it is hit";
    Frames(1);
    Tolvarin::Core::Worlds::IHittableItem* after = nullptr;
    EXPECT_FALSE(dude->TryGetBlockInPosition(cell, after));
}

}  // namespace
