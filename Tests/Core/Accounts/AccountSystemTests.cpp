/*
 * Checks an account service's currency, tutorial flags and daily login streak, first over a store
 * held in memory and a clock the test moves by hand, then over real save files and inside the
 * running game. A test prepares the store, settings and clock, opens the service, changes
 * something and compares both the service and the stored record, so a change kept only in memory
 * fails. Opening again over the same store plays the part of a restart. The last fixture repeats
 * that by tearing down the whole runtime and booting a second one.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Persistence/PersistenceFixture.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Core/Persistence/DefaultPersistence.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"

using namespace Tolvarin::Core::Accounts;
using Tolvarin::Core::Persistence::AccountSaveModel;
using Tolvarin::Core::Persistence::IPersistence;

namespace {

constexpr int Max = AccountSystem::MAX_CURRENCY_VALUE;
// Seconds in a day, the unit of every streak calculation below.
constexpr std::int64_t D = 86400;
constexpr std::int64_t Start = 1'800'000'000;

// The account store in memory: what was saved, and how often.
class MemoryStore : public IPersistence<AccountSaveModel> {
public:
    bool exists = false;
    AccountSaveModel stored;
    int saves = 0;

    float SaveIntervalInSeconds() const override { return 0; }
    bool SaveExists() const override { return exists; }
    // A model without data is refused and not counted, so saves is the number of accepted writes.
    bool Save(const AccountSaveModel& m) override {
        if (!m.HasData()) return false;
        stored = m;
        exists = true;
        ++saves;
        return true;
    }
    // The caller's model is overwritten either way: with no save it becomes a blank one, so no old
    // values remain in it. DeleteSave relies on this, since it clears the flag and leaves the
    // stored record as it was.
    bool TryLoad(AccountSaveModel& m) override {
        m = exists ? stored : AccountSaveModel{};
        return exists;
    }
    void DeleteSave() override { exists = false; }
};

// Builds a reward list from {pays keys, amount} pairs and numbers the days from 1 in list order.
// The fixture's list therefore pays 50 coins on day 1, 75 coins on day 2 and one key on day 3.
DailyRewardsSettingsData Rewards(std::vector<std::pair<bool, int>> items) {
    DailyRewardsSettingsData d;
    int day = 1;
    for (auto [keys, value] : items) d.Items.push_back({day++, keys, value, "", ""});
    return d;
}

class AccountTest : public ::testing::Test {
protected:
    // A fresh account on the fixed clock (or the stored one, when the store holds one).
    AccountSystem& Open() {
        // The clock lambda reads the fixture's now on each call, so moving now changes the time
        // for an account that is already open. The assignment destroys the previous account, so
        // references from an earlier Open must not be used afterwards.
        account = std::make_unique<AccountSystem>(store, settings, [this] { return now; });
        return *account;
    }
    AccountSystem& WithBalance(int coins, int keys) {
        // Written straight into the store and not through Save, so the saves counter stays
        // untouched. The arguments after the id are coins, last claim time, streak and keys.
        store.stored = AccountSaveModel("0f8fad5b-d9cb-469f-a165-70867728950e", coins, now, 0, keys);
        store.exists = true;
        return Open();
    }

    std::int64_t now = Start;
    MemoryStore store;
    DailyRewardsSettingsData settings = Rewards({{false, 50}, {false, 75}, {true, 1}});
    // Declared after the store and the clock it uses: members are destroyed in reverse order, so
    // the account goes first.
    std::unique_ptr<AccountSystem> account;
    Engine::LogCapture log;
};

TEST_F(AccountTest, NewAccountIsCreatedSavedAndReloaded) {
    AccountSystem& a = Open();
    EXPECT_EQ(store.saves, 1) << "a new account is saved at once";
    EXPECT_EQ(store.stored.Id.size(), 36u);
    // In the 8-4-4-4-12 text form of a UUID, index 14 is the first digit of the third group, which
    // holds the version; 4 means a random one.
    EXPECT_EQ(store.stored.Id[14], '4');
    EXPECT_EQ(store.stored.LastClaimTimestamp, Start);
    EXPECT_EQ(a.Coins(), 0);
    EXPECT_EQ(a.Keys(), 0);
    EXPECT_FALSE(a.TutorialAsked());
    EXPECT_FALSE(a.TutorialCompleted());

    a.GiveCoins(40);
    a.GiveKeys(3);
    // Copied before reopening, because a wrongly created second account would overwrite the stored
    // id and the comparison would then pass against itself.
    std::string id = store.stored.Id;
    AccountSystem& b = Open();
    EXPECT_EQ(b.Record().Id, id);
    EXPECT_EQ(b.Coins(), 40);
    EXPECT_EQ(b.Keys(), 3);
}

// Every change is saved at once and reports the delta asked for.
TEST_F(AccountTest, CurrencyChangesClampSaveAndRaiseTheirEvents) {
    struct Case {
        const char* name;
        int start;
        // Names the coin method only; the loop below swaps in the matching key method for the
        // second pass.
        void (AccountSystem::*change)(int);
        int delta;
        int expected;
    };
    // Max - 1 plus the largest int does not fit in an int, so the sum has to be clamped without
    // overflowing first. At the other end, 3 plus the smallest int still fits but is far below
    // zero and ends at 0.
    const Case cases[] = {
        {"give", 10, &AccountSystem::GiveCoins, 5, 15},
        {"at the cap", Max - 1, &AccountSystem::GiveCoins, 5, Max},
        {"huge delta near the cap", Max - 1, &AccountSystem::GiveCoins, std::numeric_limits<int>::max(), Max},
        {"huge delta from zero", 0, &AccountSystem::AddCoins, std::numeric_limits<int>::max(), Max},
        {"negative below zero", 3, &AccountSystem::AddCoins, -10, 0},
        {"most negative", 3, &AccountSystem::AddCoins, std::numeric_limits<int>::min(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool keys : {false, true}) {
            AccountSystem& a = WithBalance(keys ? 0 : c.start, keys ? c.start : 0);
            std::vector<int> raised;
            // Both branches are members of the same type, so the conditional yields the event
            // itself and not a copy, and the subscription reaches the account.
            auto sub = (keys ? a.OnKeysValueChanged : a.OnCoinsValueChanged).Subscribe([&](int d) { raised.push_back(d); });
            int saves = store.saves;
            // Any coin method other than GiveCoins maps to AddKeys, so a new method in the table
            // needs its own branch here.
            auto change = keys ? (c.change == &AccountSystem::GiveCoins ? &AccountSystem::GiveKeys : &AccountSystem::AddKeys)
                               : c.change;
            (a.*change)(c.delta);
            EXPECT_EQ(keys ? a.Keys() : a.Coins(), c.expected);
            EXPECT_EQ(keys ? store.stored.Keys : store.stored.Coins, c.expected);
            EXPECT_EQ(store.saves, saves + 1);
            // The event carries the delta asked for and not the one applied: from Max - 1, giving
            // 5 raises the balance by 1 but reports 5.
            EXPECT_EQ(raised, std::vector<int>{c.delta});
        }
    }
}

TEST_F(AccountTest, RemovalIsAllOrNothing) {
    AccountSystem& a = WithBalance(50, 3);
    EXPECT_TRUE(a.HasCoins(50));
    EXPECT_FALSE(a.HasCoins(51));
    int saves = store.saves;
    EXPECT_FALSE(a.TryRemoveCoins(51));
    EXPECT_FALSE(a.TryRemoveKeys(4));
    // Removing a negative amount would add coins, here 2^31 of them to the 50 held, so the call is
    // refused. The amount also has no positive counterpart in an int, so it cannot simply be
    // negated.
    EXPECT_FALSE(a.TryRemoveCoins(std::numeric_limits<int>::min())) << "would pass the cap";
    EXPECT_EQ(a.Coins(), 50);
    EXPECT_EQ(a.Keys(), 3);
    // Refused removals write nothing.
    EXPECT_EQ(store.saves, saves);

    std::vector<int> raised;
    // Only the key event is watched, so the coin removal below leaves no entry and the list holds
    // just -2; a removal is reported as a negative delta.
    auto sub = a.OnKeysValueChanged.Subscribe([&](int d) { raised.push_back(d); });
    EXPECT_TRUE(a.TryRemoveKeys(2));
    EXPECT_TRUE(a.TryRemoveCoins(50));
    EXPECT_EQ(a.Keys(), 1);
    EXPECT_EQ(a.Coins(), 0);
    EXPECT_EQ(store.stored.Keys, 1);
    EXPECT_EQ(raised, std::vector<int>{-2});
}

TEST_F(AccountTest, AdRewardsPayTheSettingsAmounts) {
    settings.CoinAdReward = 20;
    settings.KeyAdReward = 2;
    AccountSystem& a = WithBalance(1, 1);
    a.GiveCoinAdReward();
    a.GiveKeyAdReward();
    EXPECT_EQ(store.stored.Coins, 21);
    EXPECT_EQ(store.stored.Keys, 3);
}

TEST_F(AccountTest, TutorialFlagsAreSavedAtOnce) {
    AccountSystem& a = Open();
    // Taken after Open, which has already saved the new account once.
    int saves = store.saves;
    a.AskTutorial();
    a.AskTutorial();
    EXPECT_EQ(store.saves, saves + 1) << "asked once";
    a.CompleteTutorial();
    EXPECT_TRUE(store.stored.TutorialAsked);
    EXPECT_TRUE(store.stored.TutorialCompleted) << "completing is saved without waiting for a currency change";
    AccountSystem& b = Open();
    EXPECT_TRUE(b.TutorialAsked());
    EXPECT_TRUE(b.TutorialCompleted());
}

// A streak on a fixed clock: claim day 0, wait for day 1, miss days, run off the end.
TEST_F(AccountTest, DailyStreakRunsAcrossDays) {
    AccountSystem& a = Open();
    auto day = a.GetAccountDayReward();
    EXPECT_TRUE(day.CanClaim) << "a new account can claim at once";
    EXPECT_EQ(day.CurrentLoginDay, 0);
    ASSERT_TRUE(a.TryClaimLoginReward());
    EXPECT_EQ(a.Coins(), 50);
    // The clock has not moved since the first claim.
    EXPECT_FALSE(a.TryClaimLoginReward()) << "once a day";

    now += 100;
    day = a.GetAccountDayReward();
    EXPECT_FALSE(day.CanClaim);
    EXPECT_EQ(day.CurrentLoginDay, 0) << "shows the day claimed last";
    // Despite its name the value is the time left and not a point in time: 86400 - 100 = 86300
    // seconds.
    EXPECT_EQ(day.NextRewardTimestamp, D - 100);

    now = Start + D;
    EXPECT_FALSE(a.GetAccountDayReward().CanClaim) << "the comparison is strict";
    // One second past a full day is the earliest moment the next claim opens.
    now = Start + D + 1;
    day = a.GetAccountDayReward();
    EXPECT_TRUE(day.CanClaim);
    EXPECT_EQ(day.CurrentLoginDay, 1);
    ASSERT_TRUE(a.TryClaimLoginReward());
    EXPECT_EQ(a.Coins(), 125);

    now += D + 1;
    ASSERT_TRUE(a.TryClaimLoginReward());
    EXPECT_EQ(a.Keys(), 1) << "day 3 pays a key";
    EXPECT_EQ(store.stored.DailyLoginStreak, 3);

    now += D + 1;
    // This query also writes: it finds the streak of 3 at the end of the three-item list, sets it
    // to 0 and saves. It must run before the checks below. Only a day and a second have passed
    // since the last claim, so missed days play no part.
    day = a.GetAccountDayReward();
    EXPECT_EQ(a.DailyLoginStreak(), 0) << "after the last item the streak starts again";
    EXPECT_EQ(day.CurrentLoginDay, 0);
    EXPECT_TRUE(day.CanClaim);
    EXPECT_EQ(store.stored.DailyLoginStreak, 0);
}

TEST_F(AccountTest, MissedDaysResetTheStreak) {
    AccountSystem& a = Open();
    ASSERT_TRUE(a.TryClaimLoginReward());
    now += 2 * D;
    EXPECT_EQ(a.GetAccountDayReward().CurrentLoginDay, 1) << "two days exactly keep the streak";
    // At two days and one second the streak is lost. The query stamps the current time as the last
    // claim, yet the first reward can be claimed straight away.
    now += 1;
    auto day = a.GetAccountDayReward();
    EXPECT_EQ(day.CurrentLoginDay, 0);
    EXPECT_TRUE(day.CanClaim);
    EXPECT_EQ(store.stored.LastClaimTimestamp, now);
    ASSERT_TRUE(a.TryClaimLoginReward());
    EXPECT_EQ(a.Coins(), 100) << "day 1's reward again";
}

// A saved streak longer than the list, or no list at all, never reads past it.
TEST_F(AccountTest, StreakBeyondTheRewardListStaysInRange) {
    // A streak of 9 against three items, claimed ten seconds ago. The account shows the day
    // claimed last, held to the last item, which is day 3.
    store.stored = AccountSaveModel("0f8fad5b-d9cb-469f-a165-70867728950e", 0, Start, 9, 0);
    store.exists = true;
    now = Start + 10;
    AccountSystem& a = Open();
    auto day = a.GetAccountDayReward();
    EXPECT_FALSE(day.CanClaim);
    ASSERT_NE(day.CurrentDayRewardItem(), nullptr);
    EXPECT_EQ(day.CurrentDayRewardItem()->DayNumber, 3);

    settings.Items.clear();
    AccountSystem& empty = Open();
    // More than a day after the last claim, so the waiting time is over and the refusal comes from
    // the empty list.
    now = Start + D + 1;
    day = empty.GetAccountDayReward();
    EXPECT_EQ(day.CurrentDayRewardItem(), nullptr);
    EXPECT_FALSE(empty.TryClaimLoginReward()) << "no items, no reward";
    EXPECT_EQ(empty.Coins(), 0);
    EXPECT_EQ(empty.Keys(), 0);
}

TEST_F(AccountTest, OutOfRangeSavedValuesAreClamped) {
    // Coins of -5 and a streak of -2 rise to 0, and the oversized key count drops to Max.
    store.stored = AccountSaveModel("0f8fad5b-d9cb-469f-a165-70867728950e", -5, Start, -2, std::numeric_limits<int>::max());
    store.exists = true;
    AccountSystem& a = Open();
    EXPECT_EQ(a.Coins(), 0);
    EXPECT_EQ(a.Keys(), Max);
    EXPECT_EQ(a.DailyLoginStreak(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "out of range"));
}

// The real store: a damaged file is kept aside, a new account starts, and the
// balance survives a restart of the service.
class AccountFileTest : public TestSupport::PersistenceTest {};

TEST_F(AccountFileTest, BalanceSurvivesARestartAndADamagedFileIsKept) {
    auto settingsData = Settings();
    DailyRewardsSettingsData rewards;
    {
        // Each block is one run of the service: leaving it destroys the account first and then the
        // storage it uses, so the next block can only know what reached the disk.
        Tolvarin::Core::Persistence::GamePersistenceSystem storage(*settingsData);
        AccountSystem a(storage.Account(), rewards);
        a.GiveCoins(1234);
        a.GiveKeys(5);
    }
    {
        Tolvarin::Core::Persistence::GamePersistenceSystem storage(*settingsData);
        AccountSystem a(storage.Account(), rewards);
        EXPECT_EQ(a.Coins(), 1234);
        EXPECT_EQ(a.Keys(), 5);
    }
    auto files = FilesNamed("account");
    ASSERT_EQ(files.size(), 1u);
    // Three bytes replace the whole save, so nothing of the old balance can be read back.
    WriteBytes(files[0], {1, 2, 3});
    {
        Tolvarin::Core::Persistence::GamePersistenceSystem storage(*settingsData);
        AccountSystem a(storage.Account(), rewards);
        EXPECT_EQ(a.Coins(), 0);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Account: the account file could not be read"));
    }
    EXPECT_GE(FilesNamed("account").size(), 2u) << "the damaged file is kept beside the new one";
}

}  // namespace

#include "App/Scenes.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Support/RuntimeFixture.h"

namespace {

// The menu's hub builds the account from the shipped data; its balance is in the
// state snapshot and survives a restart of the game.
class AccountHubTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Tolvarin::App::RegisterScenes(*runtime);
    }
    // Loads scene 0 and runs one frame before looking for the hub. The checks are EXPECT_ because
    // gtest's ASSERT_ macros need a function that returns void.
    AccountSystem& BootAccount() {
        runtime->LoadSceneNow(0);
        Frames(1);
        auto* hub = Vastel::Common::Utils::Singleton<Tolvarin::Game::GameHub>::One();
        EXPECT_NE(hub, nullptr);
        EXPECT_NE(hub->Account(), nullptr);
        EXPECT_NE(hub->AllPacksData, nullptr) << "the hub also holds the item packs";
        return *hub->Account();
    }
};

TEST_F(AccountHubTest, HubBuildsTheAccountAndReportsIt) {
    AccountSystem& a = BootAccount();
    EXPECT_EQ(a.Settings().Items.size(), 7u) << "the shipped seven-day streak";
    a.GiveCoins(77);
    a.GiveKeys(2);
    auto state = Engine::StateReport::Collect();
    ASSERT_TRUE(state.contains("account"));
    EXPECT_EQ(state["account"]["coins"], 77);
    EXPECT_EQ(state["account"]["keys"], 2);
    EXPECT_EQ(state["account"]["streak"], 0);
    EXPECT_EQ(state["account"]["tutorialCompleted"], false);

    // The old runtime is destroyed before the new one is built; assigning directly would let the
    // two overlap. The first account reference must not be used from here on, and the new runtime
    // needs its scenes registered again.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
    Tolvarin::App::RegisterScenes(*runtime);
    AccountSystem& again = BootAccount();
    EXPECT_EQ(again.Coins(), 77);
    EXPECT_EQ(again.Keys(), 2);
}

}  // namespace
