// The thing-upgrade rules on the shipped boat levels: the model a view shows for each
// level and holding, the all-or-nothing spend, and the refusals that keep the items.
#include <map>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Things/Upgrades/UpgradeItemSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Support/NullDudePlayer.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Core;
using Things::ThingUpgradeModel;
using Things::UpgradeItemSystem;

constexpr std::uint16_t Log = 8, Planks = 9, Cobblestone = 4;

// A player whose inventories are one count per item id.
class HoldingPlayer : public TestSupport::NullDudePlayer {
public:
    // Reads and writes both go through operator[], so looking up an id that was never stocked
    // gives 0 and also leaves a zero entry, which a comparison of the whole map then sees.
    std::map<std::uint16_t, int> held;
    int spends = 0;

    void FindInventoryItemsQuantity(std::span<const std::uint16_t> ids, std::vector<ItemQuantity>& out) override {
        out.clear();
        for (std::uint16_t id : ids) out.emplace_back(id, held[id]);
    }
    // Checks every row before deducting from any, so a refusal leaves held as it was: a cost of 5
    // and 5 against 5 and 3 held fails with the 5 and 3 still there. An empty map succeeds and
    // still counts as a spend.
    bool TrySpendInventoryItems(const std::map<std::uint16_t, int>& items) override {
        for (const auto& [id, quantity] : items)
            if (held[id] < quantity) return false;
        for (const auto& [id, quantity] : items) held[id] -= quantity;
        ++spends;
        return true;
    }
    // Never runs out of room, so no test meets a full inventory here. Each Item pointer is
    // dereferenced and must not be null.
    bool TryAddItemsToMainInventory(std::span<const ItemAmount> items) override {
        for (const ItemAmount& item : items) held[item.Item->Id] += item.Quantity;
        return true;
    }
};

// The boat's levels on a stand-in thing; `refuse` makes Upgrade fail as a broken thing would.
class StandInBoat : public Things::IUpgradable {
public:
    const Items::ThingItemData* data = nullptr;
    std::uint8_t status = 0;
    bool refuse = false;

    const Items::ThingItemData* Data() const override { return data; }
    std::uint8_t Status() const override { return status; }
    bool CanInteract() override { return true; }
    // The sum is an int, so a status of 255 does not wrap to 0. With four levels, status 2 gives 3
    // < 4 and may rise; 3 and the out-of-range 7 may not. Null data also reads as no upgrade.
    bool CanUpgrade() const override { return data && status + 1 < static_cast<int>(data->Upgrades.size()); }
    bool Upgrade() override {
        if (refuse || !CanUpgrade()) return false;
        ++status;
        return true;
    }
};

class UpgradeRules : public TestSupport::RuntimeFixture {
protected:
    // The base comes first because the load below uses assets. The size check pins the level
    // indexes 0 to 3 that the tests write out as numbers; a failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        RuntimeFixture::SetUp();
        boat.data = assets->Load<Items::ThingItemData>("Items/Things/Boat.json");
        ASSERT_NE(boat.data, nullptr);
        ASSERT_EQ(boat.data->Upgrades.size(), 4u) << "wreck, raft, raft with sail, boat";
        auto* events = Tolvarin::Game::GameHub::FindEvents();
        ASSERT_TRUE(events && events->UpgradeItemEvent);
        upgraded = events->UpgradeItemEvent->Subscribe(this, [this](Things::IUpgradable*) { ++upgradeEvents; });
    }
    void TearDown() override {
        // The handler captures this fixture, so the subscription ends before the base takes the
        // runtime down.
        upgraded.Reset();
        RuntimeFixture::TearDown();
    }
    // Holds exactly the cost of the boat's current level, scaled by `share`.
    void HoldCost(float share) {
        // Overwrites the counts of the ids this level charges and leaves other ids alone. The
        // product is cut down to an int, so half of a cost of 5 holds 2. A failed ASSERT leaves
        // only this helper; the calling test carries on.
        const auto* level = system.GetUpgrade(boat, boat.status);
        ASSERT_NE(level, nullptr);
        for (const ItemAmount& cost : level->Items) player.held[cost.Item->Id] = static_cast<int>(cost.Quantity * share);
    }

    HoldingPlayer player;
    StandInBoat boat;
    // Is given a pointer to player, which is declared above it and so is built earlier and
    // destroyed later.
    UpgradeItemSystem system{&player};
    int upgradeEvents = 0;
    Engine::Subscription upgraded;
};

TEST_F(UpgradeRules, TheModelFollowsTheLevelAndWhatIsHeld) {
    struct Case {
        const char* name;
        int status;
        float share;  // of the level's cost held
        bool canUpgrade;
        bool hasCurrent, hasNext;
    } cases[] = {
        {"enough items", 1, 1.0f, true, true, true},
        {"more than enough", 1, 1.6f, true, true, true},
        {"not enough", 1, 0.5f, false, true, true},
        {"the wreck, enough", 0, 1.0f, true, true, true},
        {"last level", 3, 1.0f, false, true, false},
        {"status out of range", 7, 1.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.held = {{Log, 500}, {Planks, 500}, {Cobblestone, 500}};
        // HoldCost needs a level that exists, so the case with status 7 is stocked as level 3 and
        // gets its real status only afterwards.
        boat.status = static_cast<std::uint8_t>(std::min(c.status, 3));
        HoldCost(c.share);
        boat.status = static_cast<std::uint8_t>(c.status);
        const ThingUpgradeModel model = system.GetCurrentUpgrade(boat);
        EXPECT_EQ(model.Upgradable, &boat);
        EXPECT_EQ(model.CurrentUpgrade != nullptr, c.hasCurrent);
        EXPECT_EQ(model.UpgradeTo != nullptr, c.hasNext);
        // Holding enough is not sufficient: at the last level all three counts stay at 500, yet
        // there is no next level to go to.
        EXPECT_EQ(model.CanUpgrade(), c.canUpgrade);
        // Without a current level there are no rows, and the checks below would dereference a null
        // CurrentUpgrade.
        if (!c.hasCurrent) {
            EXPECT_TRUE(model.Items.empty());
            continue;
        }
        ASSERT_EQ(model.Items.size(), model.CurrentUpgrade->Items.size());
        for (std::size_t i = 0; i < model.Items.size(); ++i) {
            EXPECT_EQ(model.Items[i].ItemData, model.CurrentUpgrade->Items[i].Item) << "rows keep the level's order";
            EXPECT_EQ(model.Items[i].TotalQuantity, model.CurrentUpgrade->Items[i].Quantity);
            EXPECT_EQ(model.Items[i].AvailableQuantity, player.held[model.Items[i].ItemData->Id]);
        }
    }
}

TEST_F(UpgradeRules, EveryLevelButTheLastCostsWhatTheStartingIslandsGive) {
    for (int level = 0; level < 4; ++level) {
        const auto* data = system.GetUpgrade(boat, level);
        ASSERT_NE(data, nullptr) << level;
        EXPECT_FALSE(data->Name().empty());
        EXPECT_NE(data->Model, nullptr) << "each level has its own look";
        // One comparison checks both directions: levels 0 to 2 must have a cost and level 3 must
        // have none.
        EXPECT_EQ(data->Items.empty(), level == 3) << level;
    }
}

TEST_F(UpgradeRules, AnEmptyThingOrAMissingLevelReadsAsNothingToUpgrade) {
    Items::ThingItemData plain;
    plain.Name = "Plain";
    boat.data = &plain;
    Engine::LogCapture log;
    const ThingUpgradeModel model = system.GetCurrentUpgrade(boat);
    EXPECT_EQ(model.CurrentUpgrade, nullptr);
    EXPECT_FALSE(model.CanUpgrade());
    EXPECT_TRUE(log.Lines().empty()) << "a thing without upgrades is not an error";

    // With a single level, id 1 is just past the end. Unlike the empty list above, this gives null
    // and also logs, naming the thing by its Name.
    plain.Upgrades = {"Items/Upgrades/Boat/Wreck.json"};
    EXPECT_EQ(system.GetUpgrade(boat, 1), nullptr);
    EXPECT_TRUE(log.Contains("Missing upgrade status id 1 for Plain"));
}

TEST_F(UpgradeRules, AnUpgradeSpendsTheWholeCostOrNothing) {
    boat.status = 1;
    HoldCost(1.0f);
    player.held[Cobblestone] = 3;  // not part of the raft's cost
    // The full cost plus the 3 cobblestone, put back after the attempt at half the cost so that
    // the second attempt starts from a known holding.
    const std::map<std::uint16_t, int> before = player.held;

    HoldCost(0.5f);
    EXPECT_FALSE(system.TryUpgrade(system.GetCurrentUpgrade(boat)));
    EXPECT_EQ(boat.status, 1);
    EXPECT_EQ(upgradeEvents, 0);
    EXPECT_EQ(player.spends, 0);

    player.held = before;
    ASSERT_TRUE(system.TryUpgrade(system.GetCurrentUpgrade(boat)));
    EXPECT_EQ(boat.status, 2);
    EXPECT_EQ(upgradeEvents, 1);
    EXPECT_EQ(system.UpgradesDone(), 1);
    // The cost charged is that of the level being left, so it is read from level 1 although the
    // boat is now at 2. Exactly that cost was held, hence 0.
    for (const ItemAmount& cost : system.GetUpgrade(boat, 1)->Items) EXPECT_EQ(player.held[cost.Item->Id], 0) << cost.Item->Name;
    EXPECT_EQ(player.held[Cobblestone], 3);
}

TEST_F(UpgradeRules, RefusedUpgradesKeepTheItems) {
    struct Case {
        const char* name;
        void (*arrange)(StandInBoat& boat);
    } cases[] = {
        // The view was opened at level 2; the thing reached its last level meanwhile.
        {"a stale view at the last level", [](StandInBoat& b) { b.status = 3; }},
        {"a stale view one level behind", [](StandInBoat& b) { b.status = 1; }},
        {"a thing that refuses to change", [](StandInBoat& b) { b.refuse = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boat.status = 2;
        boat.refuse = false;
        player.held.clear();
        HoldCost(1.0f);
        const ThingUpgradeModel model = system.GetCurrentUpgrade(boat);
        ASSERT_TRUE(model.CanUpgrade());
        const std::map<std::uint16_t, int> before = player.held;
        // Runs after the model was built, so the model still describes level 2. In the second case
        // the boat at level 1 could upgrade by itself; the refusal has to come from the mismatch
        // with the model.
        c.arrange(boat);
        // Read after arrange, which may itself move the status; only a change made by TryUpgrade
        // should fail the check.
        const std::uint8_t status = boat.status;
        EXPECT_FALSE(system.TryUpgrade(model));
        EXPECT_EQ(boat.status, status);
        EXPECT_EQ(player.held, before);
        EXPECT_EQ(upgradeEvents, 0);
    }
    ThingUpgradeModel none;
    Engine::LogCapture log;
    EXPECT_FALSE(system.TryUpgrade(none));
    EXPECT_TRUE(log.Contains("Failed to upgrade item: no upgradable"));
}

}  // namespace
