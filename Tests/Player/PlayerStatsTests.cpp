/*
 * Builds a survival or creative stats controller with its world's settings and checks how health,
 * stamina, bonuses, dig damage and respawn rules respond to direct calls, with no frames run.
 * Survival health is kept in PlayerPrefs between controllers, so tests that need a certain start
 * write or clear the stored value before they build one. Survival asks for a respawn on empty
 * stamina or outside the bounds, while creative is moved back to the nearest point of the bounds.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Players/Stats/PlayerStatBonusModel.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Player/CreativePlayerStatsController.h"
#include "Scripts/Player/SurvivalPlayerStatsController.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Core::Players::Stats::HealthStat;
using Tolvarin::Core::Players::Stats::StaminaStat;
using Tolvarin::Core::Players::Stats::PlayerStatsData;
using Tolvarin::Core::Worlds::Data::WorldSettingsData;

class PlayerStatsTest : public TestSupport::RuntimeFixture {
protected:
    // Stored health has to be in place before this call, because tests read the starting value
    // straight from the returned controller. The settings are also kept in the fixture for tests
    // that need the bounds.
    template <class Controller>
    Controller* Make(const char* settingsPath) {
        auto* go = Engine::GameObject::Create("Player");
        auto* stats = go->AddComponent<Controller>();
        settings = assets->Load<WorldSettingsData>(settingsPath);
        stats->SetWorldSettings(settings);
        return stats;
    }
    Tolvarin::Player::SurvivalPlayerStatsController* Survival() {
        return Make<Tolvarin::Player::SurvivalPlayerStatsController>("World/SurvivalWorldSettings.json");
    }
    Tolvarin::Player::CreativePlayerStatsController* Creative() {
        return Make<Tolvarin::Player::CreativePlayerStatsController>("World/CreativeWorldSettings.json");
    }
    const WorldSettingsData* settings = nullptr;
};

TEST_F(PlayerStatsTest, ShippedStatsAssetHoldsTheTuning) {
    auto* data = assets->Load<PlayerStatsData>(PlayerStatsData::AssetPath);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->MaxHP, 100.0f);
    EXPECT_EQ(data->JumpStaminaCost, 30.0f);
    EXPECT_EQ(data->BloodEffectSettings.StatType, Tolvarin::Core::Players::Stats::PlayerStatType::Blood);
}

TEST_F(PlayerStatsTest, FallDamageTableInSinglePrecision) {
    // A fall of 1 s is free, but past that the cost counts the whole fall at ten per second: 1.04
    // s gives 10.4, so 10. Halves go to the even side: 12.5 becomes 12 and 13.5 becomes 14.
    struct Case {
        float fallTime;
        float healthLost;
    };
    // 2.55 s and 2.45 s land on halves only in float: 26 and 24 by ties to even.
    const Case cases[] = {{0.5f, 0}, {1.0f, 0}, {1.04f, 10}, {1.25f, 12}, {1.35f, 14},
                          {1.5f, 15}, {2.45f, 24}, {2.55f, 26}, {2.0f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fallTime);
        // A costly landing stores the reduced health, so without this the next case would start
        // from what the last one left.
        Engine::PlayerPrefs::SetFloat(HealthStat::PreferenceKey, 100.0f);
        auto* stats = Survival();
        stats->ApplyFallDamage(c.fallTime);
        EXPECT_EQ(stats->Health().Value(), 100.0f - c.healthLost);
        Engine::DestroyImmediate(stats->gameObject());
    }
}

TEST_F(PlayerStatsTest, FallDamageIsLogged) {
    Engine::LogCapture log;
    auto* stats = Survival();
    EXPECT_EQ(stats->Health().CalculateFallDamage(1.5f), 15);
    EXPECT_TRUE(log.Contains("Fall damage: 15"));
}

TEST_F(PlayerStatsTest, SurvivalHealthStartsFromTheStoredValue) {
    struct Case {
        const char* name;
        bool store;
        float stored;
        float expected;
    };
    // NaN compares false with every number, so a check written only as value < minimum would let
    // it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Without a stored value health is 50; one at or below 0 or not a number becomes 10, and one
    // above 100 becomes 100.
    const Case cases[] = {
        {"nothing stored", false, 0.0f, 50.0f},
        {"stored 73", true, 73.0f, 73.0f},
        // Stored at death: a player at 0 could never be hurt again.
        {"stored 0", true, 0.0f, 10.0f},
        {"stored below 0", true, -5.0f, 10.0f},
        {"stored not a number", true, nan, 10.0f},
        {"stored above the ceiling", true, 500.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The point taken off below is stored too, so the prefs are wiped between cases.
        Engine::PlayerPrefs::DeleteAll();
        if (c.store) Engine::PlayerPrefs::SetFloat(HealthStat::PreferenceKey, c.stored);
        auto* stats = Survival();
        EXPECT_EQ(stats->Health().Value(), c.expected);
        stats->ReduceHealth(1.0f);
        EXPECT_EQ(stats->Health().Value(), c.expected - 1.0f);
        Engine::DestroyImmediate(stats->gameObject());
    }
}

TEST_F(PlayerStatsTest, HealthChangesAreStoredAndReportedAboveEpsilon) {
    auto* stats = Survival();
    auto& health = stats->Health();
    int reported = 0;
    auto sub = health.OnValueChangedEvent.Subscribe([&](float) { ++reported; });
    // From 50 this is a step of 0.005: the value moves, but the step is too small to raise the
    // event or write the key.
    health.SetValue(50.005f);
    EXPECT_FLOAT_EQ(health.Value(), 50.005f);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(HealthStat::PreferenceKey));
    health.SetValue(40.0f);
    EXPECT_EQ(reported, 1);
    Engine::PlayerPrefs::Reload();  // written to the file at once
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(HealthStat::PreferenceKey), 40.0f);
}

TEST_F(PlayerStatsTest, DeathRaisesOnceAndDamageAtZeroIsIgnored) {
    auto* stats = Survival();
    int deaths = 0;
    auto sub = stats->Health().OnZeroHealthEvent.Subscribe([&] { ++deaths; });
    stats->ReduceHealth(80.0f);
    EXPECT_EQ(stats->Health().Value(), 0.0f);
    EXPECT_EQ(deaths, 1);
    stats->ReduceHealth(5.0f);
    // A 3 s fall would otherwise cost 30; at 0 health neither call may raise the event again.
    stats->ApplyFallDamage(3.0f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerStatsTest, StaminaSpendsRestoresAndExhausts) {
    auto* stats = Survival();
    auto& stamina = stats->Stamina();
    EXPECT_EQ(stamina.Value(), 100.0f);
    // Exhaustion begins below 25 and reaches 1 at empty: (25 - 24) / 25 = 0.04.
    stamina.SetValue(24.0f);
    EXPECT_NEAR(stamina.GetExhaustionPercent(), 0.04f, 1e-6f);
    stamina.SetValue(25.0f);
    EXPECT_EQ(stamina.GetExhaustionPercent(), 0.0f);

    // Just short of the cost of 30 the jump is refused and nothing is taken; exactly 30 is enough
    // and leaves 0.
    stamina.SetValue(29.9f);
    EXPECT_FALSE(stamina.TrySpendJumpStamina());
    EXPECT_FLOAT_EQ(stamina.Value(), 29.9f);
    stamina.SetValue(30.0f);
    EXPECT_TRUE(stamina.TrySpendJumpStamina());
    EXPECT_TRUE(stamina.IsEmpty());
    EXPECT_EQ(stamina.GetExhaustionPercent(), 1.0f);

    // Empty stamina respawns a survival player, with the point left to the avatar.
    glm::vec3 point(1.0f);
    // The centre of the bounds rules out position as the cause, so the empty stamina alone asks
    // for the respawn.
    EXPECT_TRUE(stats->ShouldRespawn(settings->RespawnBounds().center, point));
    EXPECT_EQ(point, glm::vec3(0.0f));
    stamina.Restore(StaminaStat::TunedStep);
    EXPECT_FLOAT_EQ(stamina.Value(), 0.1f) << "one 1/60 s step restores the tuned amount";
    // A 30 Hz frame restores two steps' worth, a 120 Hz frame half of one.
    stamina.Restore(2.0f * StaminaStat::TunedStep);
    EXPECT_FLOAT_EQ(stamina.Value(), 0.3f);
    // Drain runs at the same rate as Restore: half a step takes 0.05, and 0.3 becomes 0.25.
    stamina.Drain(0.5f * StaminaStat::TunedStep);
    EXPECT_FLOAT_EQ(stamina.Value(), 0.25f);
    EXPECT_FALSE(stats->ShouldRespawn(settings->RespawnBounds().center, point));
}

TEST_F(PlayerStatsTest, RespawnValues) {
    struct Case {
        float health, expected;
    };
    // 3 is raised to 10 and 60 stays as it is, while stamina is refilled in both cases.
    for (Case c : {Case{3.0f, 10.0f}, Case{60.0f, 60.0f}}) {
        auto* stats = Survival();
        stats->Health().SetValue(c.health);
        stats->Stamina().SetValue(5.0f);
        stats->SetRespawnValue();
        EXPECT_EQ(stats->Health().Value(), c.expected);
        EXPECT_EQ(stats->Stamina().Value(), 100.0f);
        Engine::DestroyImmediate(stats->gameObject());
    }
}

TEST_F(PlayerStatsTest, BonusesRaiseTheirStatOnly) {
    auto* stats = Survival();
    stats->Stamina().SetValue(50.0f);
    stats->ApplyBonus({Tolvarin::Core::Players::Stats::PlayerStatType::Health, 20});
    stats->ApplyBonus({Tolvarin::Core::Players::Stats::PlayerStatType::Stamina, 15});
    // A type that is neither health nor stamina changes neither: 50 + 20 = 70 and 50 + 15 = 65.
    stats->ApplyBonus({Tolvarin::Core::Players::Stats::PlayerStatType::Blood, 99});
    EXPECT_EQ(stats->Health().Value(), 70.0f);
    EXPECT_EQ(stats->Stamina().Value(), 65.0f);
}

TEST_F(PlayerStatsTest, SurvivalRespawnsOutsideTheBoundsAndWarnsOncePerExit) {
    auto* stats = Survival();
    auto* events = assets->Load<Tolvarin::Core::GameEvents::AllGameEventsData>(
        Tolvarin::Core::GameEvents::AllGameEventsData::AssetPath);
    ASSERT_NE(events, nullptr);
    int warnings = 0;
    auto sub = events->PlayerNearEdgeEvent->Subscribe(&warnings, [&](const std::string&) { ++warnings; });
    const auto& near = settings->NearEdgeBounds();
    const auto& respawn = settings->RespawnBounds();
    glm::vec3 inside = near.center;
    // Halfway between the two limits on x: past the near-edge bounds but still within the respawn
    // bounds.
    glm::vec3 nearEdge(near.max().x + 0.5f * (respawn.max().x - near.max().x), near.center.y, near.center.z);
    glm::vec3 outside(respawn.max().x + 5.0f, respawn.center.y, respawn.center.z);
    glm::vec3 point;
    EXPECT_FALSE(stats->ShouldRespawn(inside, point));
    EXPECT_FALSE(stats->ShouldRespawn(nearEdge, point));
    // A second call in the same strip adds no warning; the strip warns again after the trip
    // outside and back in.
    EXPECT_FALSE(stats->ShouldRespawn(nearEdge, point));
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(stats->ShouldRespawn(outside, point));
    EXPECT_EQ(point, glm::vec3(0.0f));
    EXPECT_FALSE(stats->ShouldRespawn(inside, point));
    EXPECT_FALSE(stats->ShouldRespawn(nearEdge, point));
    EXPECT_EQ(warnings, 2);
}

TEST_F(PlayerStatsTest, CreativeIsUnhurtableAndClampsToTheBounds) {
    // Survival would start from this 20; creative starts at 100 regardless.
    Engine::PlayerPrefs::SetFloat(HealthStat::PreferenceKey, 20.0f);
    auto* stats = Creative();
    EXPECT_EQ(stats->Health().Value(), 100.0f);
    stats->ReduceHealth(50.0f);
    stats->ApplyFallDamage(5.0f);
    EXPECT_EQ(stats->Health().Value(), 100.0f);
    EXPECT_EQ(stats->GetAttackDamage(), 1.0f);

    const auto& respawn = settings->RespawnBounds();
    // Out on two axes at once: x is cut back to the maximum, z is lifted to the minimum and y,
    // within range, is kept.
    glm::vec3 outside(respawn.max().x + 7.0f, respawn.center.y, respawn.min().z - 3.0f);
    glm::vec3 point;
    ASSERT_TRUE(stats->ShouldRespawn(outside, point));
    EXPECT_EQ(point, glm::vec3(respawn.max().x, respawn.center.y, respawn.min().z));
    // A point exactly on the edge counts as inside, so a player who was moved back isn't moved
    // again on the next check.
    EXPECT_FALSE(stats->ShouldRespawn(point, point));
    EXPECT_TRUE(stats->IsInRespawnBounds(respawn.center));
}

}  // namespace

#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Player/PlayerBodyData.h"

namespace {

// Only the total health matters here; the rest gives neutral answers, as the dig damage is worked
// out without landing a hit.
class HealthOnly : public Tolvarin::Core::Worlds::IHittableItem {
public:
    explicit HealthOnly(int total) : _total(total) {}
    int ItemId() const override { return 1; }
    int TotalHealth() const override { return _total; }
    bool IsDestroyed() const override { return false; }
    void Hit(Tolvarin::Core::Players::IDudePlayer*, int, float) override {}
    void ResetHealth() override {}
    std::vector<glm::ivec3> GetGridPositions() const override { return {}; }
    bool IsBlock(Tolvarin::Core::Worlds::BlockModel*&) override { return false; }
    bool IsInteractable(Tolvarin::Core::IInteractable*&) override { return false; }

private:
    int _total;
};

TEST_F(PlayerStatsTest, CreativeFastDigBreaksInTwoHits) {
    auto* stats = Creative();
    HealthOnly five(5), one(1);
    EXPECT_EQ(stats->GetDigDamage(&five), 1);
    stats->SetFastDig(true);
    // Half of 5 rounded up: two hits of 3 cover 5, while two of 2 would leave 1. A total of 1
    // needs just one hit.
    EXPECT_EQ(stats->GetDigDamage(&five), 3);
    EXPECT_EQ(stats->GetDigDamage(&one), 1);
}

TEST_F(PlayerStatsTest, ShippedBodyIsTheAuthoredCapsule) {
    auto* body = assets->Load<Tolvarin::Player::PlayerBodyData>(Tolvarin::Player::PlayerBodyData::AssetPath);
    ASSERT_NE(body, nullptr);
    // This height and twice the radius, 0.6, also make the box that the placement test gives its
    // player.
    EXPECT_EQ(body->Height, 1.8f);
    EXPECT_EQ(body->Radius, 0.3f);
    EXPECT_EQ(body->EyeHeight, 1.6f);
    EXPECT_EQ(body->StepOffset, 0.3f);
    EXPECT_EQ(body->SlopeLimit, 45.0f);
}

}  // namespace
