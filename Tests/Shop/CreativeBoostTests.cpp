// The creative boosts on a stand-in avatar: made on the first read of the list (an
// unknown kind skipped without a word, a kind listed twice made twice), switching
// flight and fast digging on once, and the same list on every later read.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Shop/ShopBoostData.h"
#include "Scripts/Game/Shop/Creative/BoostModel.h"
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"
#include "Scripts/Player/CreativePlayerStatsController.h"
#include "Scripts/Player/PlayerFlyController.h"
#include "Support/NullDudePlayer.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Core::Shop::ShopBoostData;
using Tolvarin::Core::Shop::ShopBoostType;
using Tolvarin::Game::Shop::Creative::CreativeBoostSystem;

// An avatar object with the two controllers the boosts switch.
class Avatar : public Engine::Component, public TestSupport::NullDudePlayer {
public:
    // Filled in by MakeAvatar and null until then. The game object holds the component; this is a
    // plain pointer to it.
    Tolvarin::Player::CreativePlayerStatsController* stats = nullptr;
    Tolvarin::Core::Players::IPlayerStatsController* Stats() const override { return stats; }
    // Record the calls to Sleep. The -1 stands until the first call, so it cannot be taken for the
    // period 3 that the test passes.
    int sleeps = 0, lastPeriod = -1;
    void Sleep(int period) override {
        ++sleeps;
        lastPeriod = period;
    }

protected:
    Engine::GameObject* DudeObject() const override { return gameObject(); }
};

class CreativeBoostTest : public TestSupport::RuntimeFixture {
protected:
    // The stats controller is added in both cases. Without flight, fly keeps its null, so a test
    // that passes false must not touch it.
    Avatar* MakeAvatar(bool withFlight) {
        auto* go = Engine::GameObject::Create("Dude");
        auto* avatar = go->AddComponent<Avatar>();
        avatar->stats = go->AddComponent<Tolvarin::Player::CreativePlayerStatsController>();
        if (withFlight) fly = go->AddComponent<Tolvarin::Player::PlayerFlyController>();
        return avatar;
    }
    // Takes a plain number so that a kind outside the known ones can be made: 0 is Fly, 1 is
    // DigFast, and 7 serves as the unknown one.
    static ShopBoostData Boost(int type) {
        ShopBoostData data;
        data.Type = static_cast<ShopBoostType>(type);
        return data;
    }
    Tolvarin::Player::PlayerFlyController* fly = nullptr;
};

TEST_F(CreativeBoostTest, TheFirstReadMakesTheBoostsAndSwitchesTheirAbilitiesOn) {
    Tolvarin::Core::Shop::AllBoostsData all;
    all.Items = {Boost(0), Boost(1), Boost(7), Boost(0)};
    Avatar* avatar = MakeAvatar(true);
    fly->ActivateFlying(false);
    auto* system = Engine::GameObject::Create("Boosts")->AddComponent<CreativeBoostSystem>();
    // The list is built on the first read, so the data and the player have to be in place before
    // Boosts is called. The system keeps a pointer to the local variable, which must outlive its
    // use.
    system->_allBoosts = &all;
    system->Init(avatar);
    EXPECT_FALSE(avatar->stats->isFastDig()) << "nothing is switched before the first read";

    // The capture starts before the first read because the boosts are logged as they are made. Two
    // flights and one fast digging give exactly three lines, so a line about kind 7 would break
    // the count.
    Engine::LogCapture log;
    const auto& boosts = system->Boosts();
    ASSERT_EQ(boosts.size(), 3u) << "the unknown kind is skipped, the second flight made again";
    EXPECT_EQ(boosts[0]->Model().Data().Type, ShopBoostType::Fly);
    EXPECT_EQ(boosts[1]->Model().Data().Type, ShopBoostType::DigFast);
    EXPECT_EQ(boosts[2]->Model().Data().Type, ShopBoostType::Fly);
    for (const auto* boost : boosts) EXPECT_TRUE(boost->IsActive());
    EXPECT_EQ(log.Count("Created boost boost_Fly"), 2);
    EXPECT_EQ(log.Count("Created boost boost_DigFast"), 1);
    EXPECT_EQ(log.Lines().size(), 3u) << "nothing is said about the unknown kind";
    EXPECT_TRUE(fly->CanFly());
    EXPECT_TRUE(fly->IsFlying()) << "the player's switch was on, so they fly now";
    EXPECT_TRUE(avatar->stats->isFastDig());

    // A second read returns the same list and switches nothing again.
    fly->AllowFlying(false);
    // Flight was just taken away and the log is emptied, so a read that switched the boosts on
    // again would show up as CanFly turning true or as a new line.
    log.Clear();
    // Compares addresses: the system hands out a reference to its own list, not a copy.
    EXPECT_EQ(&system->Boosts(), &boosts);
    EXPECT_EQ(system->Boosts().size(), 3u);
    EXPECT_FALSE(fly->CanFly());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CreativeBoostTest, WithoutAFlightControllerOnlyFastDiggingIsSwitched) {
    Tolvarin::Core::Shop::AllBoostsData all;
    all.Items = {Boost(0), Boost(1)};
    Avatar* avatar = MakeAvatar(false);
    auto* system = Engine::GameObject::Create("Boosts")->AddComponent<CreativeBoostSystem>();
    system->_allBoosts = &all;
    system->Init(avatar);
    // The flight boost is still made and listed when there is no controller for it to switch.
    EXPECT_EQ(system->Boosts().size(), 2u);
    EXPECT_TRUE(avatar->stats->isFastDig());
    // The system passes the period on to the player's Sleep, once per call.
    system->ChangeDayPeriod(3);
    EXPECT_EQ(avatar->sleeps, 1);
    EXPECT_EQ(avatar->lastPeriod, 3);
}

TEST_F(CreativeBoostTest, PrefNamesJoinThePrefixAndTheKind) {
    // The kind's name goes into the key, not its number, so renaming a kind would orphan the
    // values already saved under the old key.
    EXPECT_EQ(Boost(0).PrefName(), "boost_Fly");
    EXPECT_EQ(Boost(1).PrefName(), "boost_DigFast");
}

}  // namespace
