#include <gtest/gtest.h>

#include "Engine/Rendering/Camera.h"
#include "Physics/PhysicsFixture.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/IPlayerWorld.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/PlayerInteractController.h"
#include "Scripts/Player/PlayerMovementController.h"
#include "Scripts/Player/SurvivalPlayerStatsController.h"
#include "Player/PlayerFixture.h"

namespace {

// A world of one kind of answer: records what the player did to it.
class RecordingWorld : public Tolvarin::Core::Worlds::IPlayerWorld {
public:
    bool TryGetBlockInPosition(glm::ivec3 cell, Tolvarin::Core::Worlds::IHittableItem*& item) override {
        item = nullptr;
        return cell.y < 0 || solid.count({cell.x, cell.y, cell.z}) != 0;
    }
    void RemoveBlock(glm::ivec3 cell) override { removed.push_back(cell); }
    bool TryCreatePlayerBlock(const Tolvarin::Core::Items::BlockData*, Tolvarin::Core::Utils::GridOrientationType,
                              glm::ivec3 cell, bool) override {
        if (!accept) return false;
        placed.push_back(cell);
        return true;
    }
    bool TryCreateEnvironmentThing(const Tolvarin::Core::Items::ThingItemData*, glm::ivec3, glm::quat) override {
        return false;
    }
    void RespawnEnemies() override { ++respawns; }

    std::set<std::tuple<int, int, int>> solid;
    std::vector<glm::ivec3> removed, placed;
    bool accept = true;
    int respawns = 0;
};

class DudeTest : public TestSupport::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        cells.Fill({10, -1, 10}, {30, -1, 30});
        player = Engine::GameObject::Create("Player", nullptr, false);
        TestSupport::PlayerCapsule(player->AddComponent<Engine::CharacterController>());
        stats = player->AddComponent<Tolvarin::Player::SurvivalPlayerStatsController>();
        stats->SetWorldSettings(TestSupport::SurvivalWorldSettings(*assets));
        movement = player->AddComponent<Tolvarin::Player::PlayerMovementController>();
        movement->_groundLayers = Engine::LayerMask::FromLayer(Ground);
        interact = player->AddComponent<Tolvarin::Player::PlayerInteractController>();
        dude = player->AddComponent<Tolvarin::Player::Dude>();
        player->SetActive(true);
        auto* eye = Engine::GameObject::Create("Eye");
        eye->transform().SetParent(&player->transform(), false);
        eye->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        camera = eye->AddComponent<Engine::Camera>();
        dude->SetInput(&input);
        dude->SetSpawnPosition({20.0f, 0.0f, 20.0f});
        dude->SetRespawnPosition({15.5f, 3.0f, 15.5f});
        dude->SetWorld(&world, camera);
        Frames(30);
    }

    Engine::GameObject* player = nullptr;
    Tolvarin::Player::SurvivalPlayerStatsController* stats = nullptr;
    Tolvarin::Player::PlayerMovementController* movement = nullptr;
    Tolvarin::Player::PlayerInteractController* interact = nullptr;
    Tolvarin::Player::Dude* dude = nullptr;
    Engine::Camera* camera = nullptr;
    TestSupport::ScriptedInput input;
    RecordingWorld world;
};

TEST_F(DudeTest, SpawnsAtTheCentreOfTheSavedCellAndOutOfBlocks) {
    EXPECT_FLOAT_EQ(dude->Position().x, 20.5f);
    EXPECT_FLOAT_EQ(dude->Position().z, 20.5f);
    cells.Fill({25, 0, 25}, {25, 0, 25});
    dude->SetSpawnPosition({25.0f, 0.5f, 25.0f});
    dude->SetWorld(&world, camera);
    Engine::PhysicsShape capsule;
    ASSERT_TRUE(dude->_collider->TryGetShape(capsule));
    EXPECT_LT(glm::length(Engine::PhysicsWorld::Current().PushOut(capsule, 0.0f, Engine::LayerMask::All, dude->_collider)),
              1e-4f);
}

TEST_F(DudeTest, LeavingTheBoundsRespawnsOnceAtTheRespawnPosition) {
    int placedBefore = static_cast<int>(world.placed.size());
    stats->Stamina().SetValue(40.0f);
    player->transform().SetPosition({2.0f, 3.0f, 20.0f});  // outside the survival respawn bounds
    Frames(1);
    EXPECT_TRUE(dude->isRespawning());
    EXPECT_FALSE(input.enabled);
    Frames(3);
    EXPECT_EQ(world.respawns, 1);
    EXPECT_NEAR(dude->Position().x, 15.5f, 1e-3f);
    EXPECT_EQ(stats->Stamina().Value(), 100.0f);
    dude->TakeDamage(30.0f);  // ignored during the sequence
    EXPECT_EQ(stats->Health().Value(), 50.0f);
    Frames(40);  // 0.5 s wait, then the fade out
    EXPECT_FALSE(dude->isRespawning());
    EXPECT_TRUE(input.enabled);
    EXPECT_EQ(world.respawns, 1);
    // The drop from the respawn point onto the ground never hurt.
    EXPECT_EQ(stats->Health().Value(), 50.0f);
    EXPECT_EQ(static_cast<int>(world.placed.size()), placedBefore);
}

TEST_F(DudeTest, DeathRespawnsWithTheMinimumHealth) {
    dude->TakeDamage(80.0f);
    Frames(45);
    EXPECT_FALSE(dude->isRespawning());
    EXPECT_EQ(stats->Health().Value(), 10.0f);
    EXPECT_NEAR(dude->Position().z, 15.5f, 1e-3f);
}

TEST_F(DudeTest, PlacesBlocksOnlyOutsideItselfWhenTheWorldAgrees) {
    int placedCells = 0;
    glm::ivec3 last(0);
    auto sub = dude->OnPlaceBlockEvent().Subscribe([&](glm::ivec3 cell) {
        ++placedCells;
        last = cell;
    });
    // Looking straight down at the ground below the world: the place cell is the player's own.
    camera->transform().SetLocalRotation(Engine::EulerToQuat({90.0f, 0.0f, 0.0f}));
    Frames(1);
    ASSERT_TRUE(dude->Hit().Success);
    EXPECT_FALSE(dude->TryPlaceBlock(nullptr));
    // Looking ahead at a wall two cells away.
    camera->transform().SetLocalRotation(Engine::EulerToQuat({0.0f, 0.0f, 0.0f}));
    world.solid.insert({20, 1, 23});
    Frames(1);
    ASSERT_TRUE(dude->Hit().Success);
    world.accept = false;
    EXPECT_FALSE(dude->TryPlaceBlock(nullptr));
    world.accept = true;
    EXPECT_TRUE(dude->TryPlaceBlock(nullptr));
    EXPECT_EQ(placedCells, 1);
    EXPECT_EQ(last, glm::ivec3(20, 1, 22));
    world.solid.clear();
    Frames(1);
    EXPECT_FALSE(dude->TryPlaceBlock(nullptr));  // no aim
}

TEST_F(DudeTest, DestroyingABlockTellsTheWorldAndTheListeners) {
    int destroyed = 0;
    auto sub = dude->OnDestroyBlockEvent().Subscribe([&](glm::ivec3, int id) { destroyed = id; });
    dude->DestroyBlockAt({3, 4, 5}, 12);
    ASSERT_EQ(world.removed.size(), 1u);
    EXPECT_EQ(world.removed[0], glm::ivec3(3, 4, 5));
    EXPECT_EQ(destroyed, 12);
}

}  // namespace
