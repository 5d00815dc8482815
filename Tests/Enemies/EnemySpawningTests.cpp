// Placing an island's enemies: the distance bands, land on the island's layers and
// sharks only in the lowest one, the cell a column offers, failures that spoil
// nothing else, the registry of the living, and the blocks a strong attack breaks.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Enemies/EnemyFixture.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/GameEvents/GameEvents.h"
#include "Scripts/Game/Enemies/GolemEnemy.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace {

using namespace TestSupport;
using namespace Tolvarin::Core::Enemies;
using Tolvarin::Core::Worlds::Data::IslandEnemySpawnData;

class EnemySpawning : public EnemyFixture {
protected:
    IslandEnemySpawnData Rule(const EnemyData* data, int count, float min, float max) {
        IslandEnemySpawnData rule;
        rule.EnemyData = data;
        rule.SpawnCountRange = {count, count};
        rule.SpawnRange = {min, max};
        return rule;
    }
    std::vector<glm::vec3> Positions() {
        std::vector<glm::vec3> out;
        for (BaseEnemyEntity* e : controller->GetAll()) out.push_back(e->transform().position());
        return out;
    }
};

// Chunks are 4 cells a side; the player stands at the corner (0, 4, 0).
TEST_F(EnemySpawning, LandKindsUseChunksStrictlyInsideTheBandAboveTheLowestLayer) {
    for (int cx : {0, 4, 8})
        for (int cz : {0, 4, 8}) {
            Floor({cx, cz}, {cx + 3, cz + 3}, 0);  // the lowest layer
            Floor({cx, cz}, {cx + 3, cz + 3}, 4);  // the island's layer
        }
    // Chunk (4, 4, 0) lies exactly 4 away and (8, 4, 0) exactly 8: both outside the band.
    controller->Generate(world, {Rule(Data("Boar"), 3, 4.0f, 8.0f)}, {0.0f, 4.0f, 0.0f});
    const auto at = Positions();
    ASSERT_EQ(at.size(), 1u) << "only chunk (4, 4, 4) is inside, and a chunk takes one enemy of a rule";
    EXPECT_GE(at[0].x, 4.0f);
    EXPECT_LT(at[0].x, 8.0f);
    EXPECT_GE(at[0].z, 4.0f);
    EXPECT_LT(at[0].z, 8.0f);
    EXPECT_EQ(at[0].y, 5.0f) << "on top of the floor of its chunk, never in the lowest layer";
}

// The player stands by the far corner of chunk (4, 4, 4): the chunk is 5 away, so it is
// a candidate of the band 4..100, but most of its cells are nearer than 4.
TEST_F(EnemySpawning, NoEnemyStandsNearerThanItsBandsNearEnd) {
    for (int cx : {0, 4, 8})
        for (int cz : {0, 4, 8}) Floor({cx, cz}, {cx + 3, cz + 3}, 4);
    const glm::vec3 player{7.5f, 5.0f, 7.5f};
    int spawned = 0;
    for (int round = 0; round < 20; ++round) {
        controller->Generate(world, {Rule(Data("Boar"), 6, 4.0f, 100.0f)}, player);
        for (const glm::vec3& at : Positions()) {
            ++spawned;
            EXPECT_GT(glm::distance(at, player), 4.0f) << "an enemy at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
    EXPECT_GT(spawned, 0);
}

TEST_F(EnemySpawning, AColumnOffersTheCellAboveSolidGroundOrThePlantsCell) {
    struct Case {
        const char* name;
        bool plant;
        float y;
    };
    for (const Case& c : {Case{"solid top", false, 6.0f}, Case{"a flower on top", true, 5.0f}}) {
        SCOPED_TRACE(c.name);
        controller->Generate(world, {}, {});
        Frames(1);
        Floor({4, 4}, {7, 7}, 4);
        for (int x = 4; x <= 7; ++x)
            for (int z = 4; z <= 7; ++z) Put({x, 5, z}, c.plant ? flower : stone);
        controller->Generate(world, {Rule(Data("Boar"), 1, 1.0f, 50.0f)}, {4.0f, 40.0f, 4.0f});
        const auto at = Positions();
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(at[0].y, c.y);
    }
}

TEST_F(EnemySpawning, NoLandEnemyStandsAtTheWaterLine) {
    Floor({0, 0}, {11, 11}, 4);  // tops at 5
    for (float water : {4.4f, 4.2f}) {
        SCOPED_TRACE(water);
        waterHeight = water;
        controller->SetWorldShape(waterHeight, worldBounds);
        controller->Generate(world, {Rule(Data("Boar"), 3, 0.0f, 100.0f)}, {6.0f, 5.0f, 6.0f});
        // Enemies at or below 0.7 above the water are sent home every frame and never move.
        EXPECT_EQ(controller->GetAll().size(), water + 0.7f < 5.0f ? 3u : 0u);
    }
}

TEST_F(EnemySpawning, SharksSpawnOnlyInTheLowestLayerAtAFreeCellWithFreeRowNeighbours) {
    Floor({0, 0}, {11, 11}, 4);  // land everywhere above: never a shark's place
    // The top cells of chunk (4, 0, 4) are all glass except (7, 3, 4), (4, 3, 5) and
    // (5, 3, 5): the only cell with two free x-neighbours is none, once rows do not wrap.
    for (int x = 4; x <= 7; ++x)
        for (int z = 4; z <= 7; ++z)
            if (!((x == 7 && z == 4) || (x == 4 && z == 5) || (x == 5 && z == 5))) Put({x, 3, z}, glass);
    controller->Generate(world, {Rule(Data("Shark"), 2, 0.0f, 100.0f)}, {6.0f, 4.0f, 6.0f});
    EXPECT_TRUE(controller->GetAll().empty()) << "a free cell at a row's end borrows no neighbour from the next row";
    world->RemoveBlock({6, 3, 6});
    world->RemoveBlock({5, 3, 6});
    world->RemoveBlock({7, 3, 6});
    controller->Generate(world, {Rule(Data("Shark"), 2, 0.0f, 100.0f)}, {6.0f, 4.0f, 6.0f});
    const auto at = Positions();
    ASSERT_EQ(at.size(), 2u) << "sharks may share a chunk";
    for (const glm::vec3& p : at) EXPECT_EQ(glm::ivec3(p), glm::ivec3(6, 3, 6));
}

TEST_F(EnemySpawning, AFailedEnemyIsLoggedAndTheOthersStillSpawn) {
    Floor({0, 0}, {11, 11}, 4);
    EnemyData broken;
    broken.Type = EnemyType::Land;
    broken.Id = 77;
    broken.EnemyTemplate = "NoSuchEnemy";
    Engine::LogCapture log;
    IslandEnemySpawnData none;  // a rule without a kind is skipped
    controller->Generate(world, {Rule(&broken, 2, 0.0f, 100.0f), none, Rule(Data("Boar"), 2, 0.0f, 100.0f)},
                         {6.0f, 5.0f, 6.0f});
    EXPECT_EQ(controller->GetAll().size(), 2u);
    std::vector<std::string> errors;
    for (const Engine::LogLine& line : log.Lines())
        if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Failed to spawn enemies. Exception: ", 0), 0u) << errors[0];
    EXPECT_TRUE(controller->Find(77).IsEmpty());
}

TEST_F(EnemySpawning, AKilledEnemyLeavesTheRegistryAtOnceAndIsReported) {
    Floor({0, 0}, {11, 11}, 4);
    const EnemyData* boar = Data("Boar");
    controller->Generate(world, {Rule(boar, 2, 0.0f, 100.0f)}, {6.0f, 5.0f, 6.0f});
    Frames(2);
    auto& boars = controller->Find(boar->Id);
    ASSERT_EQ(boars.GetAll().size(), 2u);
    EXPECT_EQ(&controller->Find(12345), &controller->Find(54321)) << "kinds without enemies share the empty list";
    auto* events = Tolvarin::Game::GameHub::FindEvents();
    ASSERT_TRUE(events && events->EnemyDefeatedEvent);
    std::vector<const EnemyData*> defeated;
    int key = 0;
    auto sub = events->EnemyDefeatedEvent->Subscribe(&key, [&](const EnemyData* const& d) { defeated.push_back(d); });
    int changes = 0;
    auto changed = boars.OnChanged.Subscribe([&](EnemyEntityCollection&) { ++changes; });
    BaseEnemyEntity* victim = boars.GetAll()[0];
    victim->TakeDamage(1000.0f);
    EXPECT_EQ(boars.GetAll().size(), 1u) << "gone before its body is";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(defeated, std::vector<const EnemyData*>({boar}));
    EXPECT_TRUE(victim->gameObject()->activeSelf());
}

TEST_F(EnemySpawning, AStrongAttackBreaksEveryBlockItListsOnceAndLeavesTheGround) {
    Floor({0, 0}, {11, 11}, 4);
    controller->Generate(world, {Rule(Data("Golem"), 1, 0.0f, 100.0f)}, {6.0f, 5.0f, 6.0f});
    ASSERT_EQ(controller->GetAll().size(), 1u);
    Put({2, 5, 2}, Block("Bedrock"));  // undiggable, broken all the same
    Put({3, 5, 2}, stone);
    controller->GetAll()[0]->OnBlocksDestroyEvent.Invoke({{2, 5, 2}, {3, 5, 2}, {3, 5, 2}, {2, -1, 2}, {9, 6, 9}});
    IHittableItem* item = nullptr;
    EXPECT_FALSE(world->TryGetBlockInPosition({2, 5, 2}, item));
    EXPECT_FALSE(world->TryGetBlockInPosition({3, 5, 2}, item));
    EXPECT_TRUE(world->TryGetBlockInPosition({2, -1, 2}, item)) << "the ground below the world stays";
    Frames(1);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<Corvane::Stockroom::ItemPicker>().size(), 2u)
        << "each broken block drops once";
}

TEST_F(EnemySpawning, GenerateReplacesThePopulation) {
    Floor({0, 0}, {11, 11}, 4);
    controller->Generate(world, {Rule(Data("Boar"), 2, 0.0f, 100.0f)}, {6.0f, 5.0f, 6.0f});
    Frames(2);
    auto first = controller->GetAll();
    ASSERT_EQ(first.size(), 2u);
    Engine::Ref<Engine::GameObject> old(first[0]->gameObject());
    controller->Generate(world, {Rule(Data("Boar"), 1, 0.0f, 100.0f)}, {6.0f, 5.0f, 6.0f});
    EXPECT_EQ(controller->GetAll().size(), 1u);
    Frames(1);
    EXPECT_FALSE(old);
}

}  // namespace
