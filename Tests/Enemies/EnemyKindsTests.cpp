// The three kinds on a small world: the shark's swim height, the golem's waking,
// its attack cycle and the cells of its strong attack, the boar's jumps, its fall
// into the sea and its temper.
#include <cmath>

#include <gtest/gtest.h>

#include "Enemies/EnemyFixture.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Game/Enemies/BoarEnemy.h"
#include "Scripts/Game/Enemies/GolemEnemy.h"
#include "Scripts/Game/Enemies/SharkEnemy.h"

namespace {

using namespace TestSupport;
using namespace Tolvarin::Core::Enemies;
using namespace Tolvarin::Game::Enemies;

// Runs the shark, the golem and the boar from their shipped data and follows their positions,
// state names and the player's recorded hits frame by frame. Each test sets the water line it
// needs before Spawn, which passes it to the enemy, and lays a floor for the kinds that walk.
// Damage and attack timing are compared with the loaded data, so tuning those values doesn't break
// the tests, while the swim height and the jump speed are fixed numbers that must be changed along
// with the data or code behind them.
class EnemyKinds : public EnemyFixture {};

TEST_F(EnemyKinds, TheSharkSwimsAtItsHeightForItsWholeLifeAndRespawnsIdle) {
    waterHeight = 2.0f;
    auto* shark = Spawn<SharkEnemy>(Data("Shark"), {6, 1, 6});
    Frames(1);
    // The shark is spawned at y 1 but swims 0.58 above the water line at 2, so its height comes
    // from the water and not from the spawn point.
    const float swimY = 2.58f;
    EXPECT_NEAR(shark->transform().position().y, swimY, 1e-5f);
    // Rests a second, then patrols for good without a player.
    Frames(30);
    EXPECT_EQ(shark->StateName(), "SharkIdleState");
    ASSERT_TRUE(RunUntil([&] { return shark->StateName() == "SharkPatrolState"; }, 1.0f));
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_NEAR(shark->transform().position().y, swimY, 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(shark->StateName(), "SharkPatrolState");
    // Shows that the shark really travelled, since a height that holds while standing still would
    // prove little.
    EXPECT_GT(glm::distance(glm::vec2(shark->transform().position().x, shark->transform().position().z), glm::vec2(6, 6)), 0.5f);
    shark->Respawn();
    EXPECT_EQ(shark->StateName(), "SharkIdleState");
    // Respawning restores the spawn point's x and z but keeps the swim height in place of the
    // spawn's y of 1.
    EXPECT_EQ(shark->transform().position(), glm::vec3(6, swimY, 6));
}

TEST_F(EnemyKinds, TheSharkChasesAndBitesAPlayerInTheWater) {
    waterHeight = 2.0f;
    auto* shark = Spawn<SharkEnemy>(Data("Shark"), {2, 1, 2});
    FakePlayer* player = AddPlayer({9, 2.2f, 9});
    ASSERT_TRUE(RunUntil([&] { return !player->hits.empty(); }, 15.0f));
    EXPECT_EQ(shark->StateName(), "EnemyAttackState");
    EXPECT_EQ(player->hits[0].damage, Data("Shark")->SimpleAttack.AttackDamage);
}

TEST_F(EnemyKinds, ADormantGolemWaitsThenWakesWhenThePlayerComesNear) {
    Floor({0, 0}, {11, 11}, 3);
    auto* golem = Spawn<GolemEnemy>(Data("Golem"), {2, 4, 2});
    FakePlayer* player = AddPlayer({11.5f, 4.5f, 11.5f});  // outside its chase sphere
    Frames(60 * 6);
    EXPECT_EQ(golem->StateName(), "GolemGatherState");
    EXPECT_EQ(golem->transform().position(), glm::vec3(2, 4, 2)) << "a sleeping golem never moves";
    // Brings the player from about 13.4 to about 6.4 away from the golem, which is near enough to
    // wake it.
    player->transform().SetPosition({6.5f, 4.5f, 6.5f});
    Frames(2);
    const float woke = Engine::Time::time();
    ASSERT_TRUE(golem->IsAwake());
    ASSERT_TRUE(RunUntil([&] { return golem->StateName() != "GolemGatherState"; }, 6.0f));
    // The clock was read up to two frames after the waking, which the tolerance of 0.1 s, or six
    // frames, takes in.
    EXPECT_NEAR(Engine::Time::time() - woke, golem->GatherDuration, 0.1f);
    Frames(2);
    EXPECT_EQ(golem->StateName(), "LandEnemyChaseState") << "the player is still in the sphere";
}

TEST_F(EnemyKinds, TheGolemStrikesTwiceThenHardAndBreaksTheBlocksAtItsHands) {
    Floor({0, 0}, {11, 11}, 3);
    const EnemyData* data = Data("Golem");
    auto* golem = Spawn<GolemEnemy>(data, {5, 4, 5});
    FakePlayer* player = AddPlayer({5.5f, 4.9f, 6.6f});
    std::vector<std::vector<glm::ivec3>> broken;
    auto sub = golem->OnBlocksDestroyEvent.Subscribe([&](const std::vector<glm::ivec3>& cells) { broken.push_back(cells); });
    ASSERT_TRUE(RunUntil([&] { return player->hits.size() >= 3; }, 20.0f));
    const float interval = data->SimpleAttack.TimeBetweenAttack;
    EXPECT_EQ(player->hits[0].damage, data->SimpleAttack.AttackDamage);
    EXPECT_EQ(player->hits[1].damage, data->SimpleAttack.AttackDamage);
    EXPECT_EQ(player->hits[2].damage, data->StrongAttack.AttackDamage);
    // Strikes start one interval apart, but each lands after its own delay, so the gap between the
    // landings grows by the difference of the two delays.
    EXPECT_NEAR(player->hits[2].time - player->hits[1].time,
                interval + data->StrongAttack.AttackAnimDelay - data->SimpleAttack.AttackAnimDelay, 0.05f);
    ASSERT_EQ(broken.size(), 1u);
    ASSERT_EQ(broken[0].size(), 10u);
    // The hand's own cell, the one above and the four sides less -x: five cells per hand, ten for
    // both, and none below.
    const glm::ivec3 offsets[] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    std::vector<glm::ivec3> expected;
    for (const glm::vec3& hand : {golem->_leftHandSyncTransform->position(), golem->_rightHandSyncTransform->position()})
        for (const glm::ivec3& d : offsets) expected.push_back(glm::ivec3(glm::floor(hand + 0.0001f)) + d);
    // Order counts here, left hand first. The cells are asked for anew because the hands may have
    // moved since the blocks broke, so the recorded list is checked by size only.
    EXPECT_EQ(golem->StrongAttackCells(), expected);
}

TEST_F(EnemyKinds, ALandEnemyJumpsAOneBlockStepAndStopsAtATwoBlockWall) {
    Floor({0, 0}, {11, 11}, 3);
    Floor({0, 7}, {11, 7}, 4);  // one step up at z 7
    auto* boar = Spawn<BoarEnemy>(Data("Boar"), {5, 4, 5});
    Frames(2);
    const glm::vec3 target(5, 4, 11);
    // Facing +z toward the step, one block ahead past the grounded offset.
    boar->transform().SetPosition({5, 4, 5.6f});
    Frames(1);
    bool jumped = false;
    for (int i = 0; i < 120 && !jumped; ++i) {
        boar->TryMoveToTarget(target, 2.0f);
        if (boar->IsJumping()) {
            jumped = true;
            EXPECT_NEAR(boar->VerticalVelocity(), 6.0f, 1e-4f) << "v = sqrt(2 * 15 * 1.2)";
        }
        Frames(1);
    }
    ASSERT_TRUE(jumped);
    // The jump has to finish with no further move calls. Rising at 6 against 15 per second
    // squared, the boar comes down to one block up after about 0.56 s, within the second allowed.
    ASSERT_TRUE(RunUntil([&] { return !boar->IsJumping(); }, 1.0f));
    Frames(2);
    EXPECT_NEAR(boar->transform().position().y, 5.0f, 1e-4f) << "on top of the step";

    // A wall two blocks high: no way on.
    Floor({0, 9}, {11, 9}, 5);
    Floor({0, 9}, {11, 9}, 6);
    bool stopped = false;
    for (int i = 0; i < 300 && !stopped; ++i) {
        // A false return is how the enemy reports that it can't get on; the wall's near face is at
        // z 9, so it must have stopped before that.
        stopped = !boar->TryMoveToTarget(target, 2.0f);
        Frames(1);
    }
    EXPECT_TRUE(stopped);
    EXPECT_LT(boar->transform().position().z, 9.0f);
}

TEST_F(EnemyKinds, ABoarFallingIntoTheSeaComesBackToItsSpawnPassive) {
    waterHeight = 1.0f;
    Floor({3, 3}, {7, 7}, 3);
    auto* boar = Spawn<BoarEnemy>(Data("Boar"), {5, 4, 5});
    Frames(2);
    EXPECT_FALSE(boar->IsAggressive());
    boar->TakeDamage(1.0f);
    EXPECT_TRUE(boar->IsAggressive()) << "a hit makes a passive boar angry";
    // The ground goes; the boar falls below the water line.
    for (int x = 3; x <= 7; ++x)
        for (int z = 3; z <= 7; ++z) world->RemoveBlock({x, 3, z});
    float lowest = 100.0f;
    bool home = false;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const float y = boar->transform().position().y;
        lowest = std::min(lowest, y);
        EXPECT_GT(y, waterHeight + 0.7f) << "never shown below the water line";
        // The boar starts at its spawn point, so being there counts only after it has dropped
        // below 3.5. The flag stays set because with the ground gone the boar may fall again
        // before the loop ends.
        if (lowest < 3.5f && glm::distance(boar->transform().position(), glm::vec3(5, 4, 5)) < 1e-4f) home = true;
    }
    EXPECT_TRUE(home) << "back at its spawn point";
    EXPECT_FALSE(boar->IsAggressive()) << "passive again";
    EXPECT_EQ(boar->StateName(), "LandEnemyIdleState");
}

TEST_F(EnemyKinds, APassiveBoarIgnoresThePlayerUntilHitThenChasesAndAttacks) {
    Floor({0, 0}, {11, 11}, 3);
    auto* boar = Spawn<BoarEnemy>(Data("Boar"), {3, 4, 3});
    FakePlayer* player = AddPlayer({7.5f, 4.9f, 7.5f});
    Frames(60 * 4);
    EXPECT_TRUE(player->hits.empty());
    EXPECT_NE(boar->StateName(), "LandEnemyChaseState");
    // The player hasn't moved since being ignored for 4 s, so the hit alone sets off the chase.
    boar->TakeDamage(1.0f);
    ASSERT_TRUE(RunUntil([&] { return !player->hits.empty(); }, 15.0f));
    EXPECT_EQ(player->hits[0].damage, Data("Boar")->SimpleAttack.AttackDamage);
}

}  // namespace
