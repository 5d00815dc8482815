// Floating barrels: they break once, scatter their drops round the barrel, and the
// spawner keeps at most its cap afloat, one per interval.
#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Game/Things/Barrels.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Game::Things::BarrelSpawnController;
using Tolvarin::Game::Things::BarrelThing;

class Barrels : public TestSupport::RuntimeFixture {
protected:
    // Gives null both when the template cannot be made and when it lacks the component, so each
    // test asserts on the result before using it.
    BarrelThing* MakeBarrel() {
        auto* go = Engine::Prefabs::Instantiate("Barrel");
        return go ? go->GetComponent<BarrelThing>() : nullptr;
    }
    // Counts the pickers in the whole runtime, not those of one barrel; it works as a drop count
    // because each test starts with a fresh runtime.
    static std::size_t Pickers() {
        return Engine::Runtime::Get().FindObjectsOfType<Tolvarin::Core::Inventory::BaseItemPicker>().size();
    }
};

TEST_F(Barrels, TwoHitsOfOneBreakABarrelOnceAndItIsThenOutOfReach) {
    BarrelThing* barrel = MakeBarrel();
    ASSERT_NE(barrel, nullptr);
    Frames(1);
    int broken = 0;
    auto token = barrel->OnDestroyEvent.Subscribe([&](BarrelThing&) { ++broken; });
    // The barrel starts with 2 health: this hit leaves 1 and breaks nothing, the next one reaches
    // 0.
    barrel->TakeDamage(1.0f);
    EXPECT_EQ(broken, 0);
    EXPECT_FLOAT_EQ(barrel->Health(), 1.0f);
    EXPECT_EQ(Pickers(), 0u);
    barrel->TakeDamage(1.0f);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(Pickers(), 3u);
    EXPECT_FALSE(barrel->_visual->activeSelf());
    EXPECT_FALSE(barrel->_hitCollider->enabled()) << "the attack ray no longer finds it";
    // Hit again while it lingers: no second break, no second set of drops.
    barrel->TakeDamage(5.0f);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(Pickers(), 3u);
    // 305 steps of 1/60 s are about 5.08 s, just past the 5 s that a broken barrel lingers.
    Frames(60 * 5 + 5);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<BarrelThing>().size(), 0u) << "gone 5 s after breaking";
}

TEST_F(Barrels, DropsLieOnACircleRoundTheBarrel) {
    BarrelThing* barrel = MakeBarrel();
    ASSERT_NE(barrel, nullptr);
    barrel->_spawnCount = 4;
    barrel->_spawnRadius = 1.0f;
    const auto points = barrel->DropPoints({10.0f, 2.0f, 5.0f});
    // Four drops stand 90 degrees apart, starting at +x and going on to +y. The circle is upright:
    // x and y change while z stays 5.
    const glm::vec3 expected[] = {{11, 2, 5}, {10, 3, 5}, {9, 2, 5}, {10, 1, 5}};
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(points[i], expected[i]), 1e-5f) << i;
    // A single drop lies on the centre itself; the radius of 1 is not applied.
    barrel->_spawnCount = 1;
    EXPECT_EQ(barrel->DropPoints({1, 2, 3}), std::vector<glm::vec3>{glm::vec3(1, 2, 3)});
    Engine::LogCapture log;
    barrel->_spawnCount = 0;
    EXPECT_TRUE(barrel->DropPoints({1, 2, 3}).empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to spawn block - invaild \"_spawnCount\""));
}

TEST_F(Barrels, TheSpawnerSendsOnePerIntervalUpToItsCap) {
    auto* spawner = Engine::GameObject::Create("Barrels")->AddComponent<BarrelSpawnController>();
    spawner->_spawnInterval = 1.0f;
    spawner->_maxAliveCount = 2;
    spawner->_spawnRadius = 20.0f;
    Frames(1);
    EXPECT_EQ(spawner->Alive().size(), 1u) << "one at the start";
    BarrelThing* first = *spawner->Alive().begin();
    EXPECT_NEAR(glm::length(first->transform().position()), 20.0f, 1e-3f);
    // 62 frames are about 1.03 s, a little over the interval, so rounding in the summed steps
    // cannot hold the second barrel back.
    Frames(62);
    EXPECT_EQ(spawner->Alive().size(), 2u);
    // About 3.1 s more, time for three further barrels if the cap did not stop them.
    Frames(62 * 3);
    EXPECT_EQ(spawner->Alive().size(), 2u) << "the cap holds";
    // A break frees a place at once; the next barrel waits for the next full interval.
    first->TakeDamage(10.0f);
    // The broken barrel still lingers in the scene, so Alive() must drop it on the break and not
    // when its object goes.
    EXPECT_EQ(spawner->Alive().size(), 1u);
    int waited = 0;
    // The limit of 200 frames ends the loop if no barrel comes; the size check below then fails
    // instead of the test hanging.
    while (spawner->Alive().size() < 2 && waited < 200) {
        Frames(1);
        ++waited;
    }
    EXPECT_EQ(spawner->Alive().size(), 2u);
    EXPECT_GT(waited, 1) << "not at once";
    EXPECT_LE(waited, 62) << "within one interval";
}

}  // namespace
