// Scene 1 played headless with the island's own enemies: a boar hit once turns on
// the player and bites (health falls), the sword kills it and its drops fly into the
// inventory; a golem woken beside a wall breaks blocks with its third blow.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Input/InputTestSupport.h"
#include "Modules/Inventory/InventoryItem.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Enemies/BoarEnemy.h"
#include "Scripts/Game/Enemies/EnemyController.h"
#include "Scripts/Game/Enemies/GolemEnemy.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/Dude.h"

namespace {

using namespace Tolvarin;
using Game::Enemies::EnemyController;

class EnemySession : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(3);
        dude = runtime->FindObjectOfType<Player::Dude>();
        enemies = runtime->FindObjectOfType<EnemyController>();
        world = runtime->FindObjectOfType<Core::Worlds::World>();
        ASSERT_TRUE(dude && enemies && world);
    }
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    template <class Kind>
    Kind* First(const char* kind) {
        auto* data = assets->Load<Core::Enemies::EnemyData>(std::string("Enemies/") + kind + ".json");
        auto& all = enemies->Find(data->Id).GetAll();
        return all.empty() ? nullptr : dynamic_cast<Kind*>(all[0]);
    }
    // The cell above the highest block of the column.
    int Surface(int x, int z) {
        for (int y = 40; y > 0; --y) {
            Core::Worlds::IHittableItem* item = nullptr;
            if (world->TryGetBlockInPosition({x, y - 1, z}, item) && item) return y;
        }
        return 0;
    }
    // Moves an enemy onto the surface at (x, z): its spawn point from now on.
    void Place(Core::Enemies::BaseEnemyEntity* enemy, int x, int z) {
        enemy->Init(enemy->Data(), glm::vec3(x, Surface(x, z), z), enemy->WaterHeight(), enemy->WorldBounds());
        enemy->Respawn();
    }
    float Health() { return dude->Stats()->Health().Value(); }
    int RawMeat() {
        int count = 0;
        const nlohmann::json state = Engine::StateReport::Collect();
        for (const char* inventory : {"quickBar", "main"})
            for (const auto& slot : state["inventories"][inventory])
                if (slot.is_object() && slot["item"] == "251_RawMeat") count += slot["quantity"].get<int>();
        return count;
    }
    template <class F>
    bool RunUntil(F condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    Player::Dude* dude = nullptr;
    EnemyController* enemies = nullptr;
    Core::Worlds::World* world = nullptr;
};

TEST_F(EnemySession, ABoarHitOnceBitesBackAndTheSwordKillsItForItsMeat) {
    auto* boar = First<Game::Enemies::BoarEnemy>("Boar");
    ASSERT_NE(boar, nullptr) << "the first island has boars";
    // A sword in the selected slot.
    const Core::Items::ItemData* sword = Game::GameHub::One()->FindItemById(204);
    int rest = 0;
    ASSERT_TRUE(dude->_inventory->QuickBarInventory()->AddItem(Corvane::Stockroom::InventoryItem(sword, 1), 1, rest));
    // The boar two cells ahead of the player, who looks down at it.
    const glm::vec3 p = dude->Position();
    Place(boar, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z)) + 2);
    MouseMove(0, -350);
    Frames(30);
    ASSERT_FALSE(boar->IsAggressive());
    const float health = Health();
    const int meat = RawMeat();
    // One swing: the passive boar turns on the player.
    ASSERT_TRUE(RunUntil([&] {
        KeyDown("f");
        return boar->Health() < boar->MaxHealth();
    }, 3.0f));
    KeyUp("f");
    Frames(2);
    EXPECT_TRUE(boar->IsAggressive());
    ASSERT_TRUE(RunUntil([&] { return Health() < health; }, 8.0f)) << "the boar bites";
    KeyDown("f");
    ASSERT_TRUE(RunUntil([&] { return boar->IsDead(); }, 10.0f)) << "the sword kills it";
    KeyUp("f");
    ASSERT_TRUE(RunUntil([&] { return RawMeat() > meat; }, 5.0f)) << "its drops fly into the inventory";
    const nlohmann::json state = Engine::StateReport::Collect();
    for (const auto& e : state["enemies"]) EXPECT_NE(e["kind"], "") << e.dump();
}

TEST_F(EnemySession, AGolemWokenBeforeAWallBreaksItWithItsThirdBlow) {
    auto* golem = First<Game::Enemies::GolemEnemy>("Golem");
    ASSERT_NE(golem, nullptr) << "the first island has a golem";
    const glm::vec3 p = dude->Position();
    const int x = static_cast<int>(std::floor(p.x)), z = static_cast<int>(std::floor(p.z));
    const int y = Surface(x, z);
    // The golem three cells ahead, a wall of stone two high between it and the player.
    Place(golem, x, z + 3);
    const auto* stone = Game::GameHub::One()->FindBlockById(3);
    std::vector<glm::ivec3> wall;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = 0; dy <= 1; ++dy) wall.push_back({x + dx, Surface(x + dx, z + 2) + dy, z + 2});
    for (const glm::ivec3& cell : wall)
        ASSERT_TRUE(world->TryCreatePlayerBlock(stone, Core::Utils::GridOrientationType::Forward, cell, true));
    auto standStill = [&] { dude->transform().SetPosition({x + 0.5f, static_cast<float>(y), z + 0.5f}); };
    int strikes = 0;
    auto sub = golem->OnBlocksDestroyEvent.Subscribe([&](const std::vector<glm::ivec3>&) { ++strikes; });
    const float health = Health();
    ASSERT_TRUE(RunUntil([&] {
        standStill();
        return strikes > 0;
    }, 25.0f)) << "woken, it strikes twice, then hard";
    Frames(1);
    int left = 0;
    for (const glm::ivec3& cell : wall) {
        Core::Worlds::IHittableItem* item = nullptr;
        if (world->TryGetBlockInPosition(cell, item) && item) ++left;
    }
    EXPECT_LT(left, static_cast<int>(wall.size())) << "the strong attack took blocks out of the wall";
    EXPECT_LT(Health(), health) << "and the blows reached the player";
}

}  // namespace

// A new player must not wake anything at the start: every aggressive enemy stands
// outside its chase zone. The player's respawn sends enemies home through the world.
TEST_F(EnemySession, TheStartIsOutsideEveryChaseZoneAndARespawnSendsEnemiesHome) {
    const glm::vec3 start = dude->transform().position();
    ASSERT_FALSE(enemies->GetAll().empty());
    for (Core::Enemies::BaseEnemyEntity* enemy : enemies->GetAll()) {
        if (!enemy->Data()->IsAggressive) continue;
        EXPECT_GT(glm::distance(enemy->transform().position(), start), enemy->Data()->ChaseZoneRadius)
            << enemy->Data()->name() << " at the start";
    }
    Core::Enemies::BaseEnemyEntity* enemy = enemies->GetAll().front();
    const glm::vec3 home = enemy->transform().position();
    enemy->transform().SetPosition(home + glm::vec3(3.0f, 0.0f, 0.0f));
    world->RespawnEnemies();
    Frames(1);  // a land enemy takes its new place with its next step
    EXPECT_LT(glm::distance(enemy->transform().position(), home), 0.5f);
}
