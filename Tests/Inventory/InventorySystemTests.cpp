/*
 * Drives a player's main inventory and quick bar together through the inventory system: spending,
 * adding, picking up, selecting and announcing. The tests fill slots directly, make one call and
 * then read the slots, the save files or the messages sent. Counting and spending treat both
 * inventories as one store, while rewards look at the main one alone. The items belong to the
 * fixture and so outlive the rigs that point at them.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Inventory/PlayerInventoryRig.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/GameHubData.h"

using namespace Corvane::Stockroom;
using TestSupport::PlayerInventoryRig;

using TestSupport::Slots;

namespace {

class InventorySystemTest : public TestSupport::InventoryFixture {
protected:
    // True when both files exist. It says nothing about what they hold, so a test that uses it
    // more than once must delete them in between.
    bool Saved() const {
        return std::filesystem::exists(dataDir.path() / "CvnData" / "Saves" / "MainInventory_Player1.inventory") &&
               std::filesystem::exists(dataDir.path() / "CvnData" / "Saves" / "QuickBarInventory_Player1.inventory");
    }
};

struct SpendCase {
    const char* name;
    int inMain, inQuickBar, needed;
    bool ok;
    int mainAfter, quickBarAfter;
};

// In the first case wood is 3 + 4 and 5 are needed: the main inventory gives its 3, the quick bar
// the other 2 and keeps 2. In the last case 1 + 1 is less than 5, so both keep what they have.
TEST_F(InventorySystemTest, SpendingTakesFromTheMainInventoryFirstAndIsAllOrNothing) {
    const SpendCase cases[] = {
        {"both give", 3, 4, 5, true, 0, 2},
        {"only the quick bar holds it", 0, 5, 5, true, 0, 0},
        {"the main inventory is enough", 6, 4, 5, true, 1, 4},
        {"too few in all: nothing goes", 1, 1, 5, false, 1, 1},
    };
    auto* wood = Item(20, "Wood", 10);
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInventoryRig rig(3, 3);
        if (c.inMain) Fill(*rig.main, {{wood, c.inMain}, {nullptr, 0}, {nullptr, 0}});
        if (c.inQuickBar) Fill(*rig.quickBar, {{nullptr, 0}, {wood, c.inQuickBar}, {nullptr, 0}});
        // Starts after the slots are filled, so it hears only the spending. Asking one inventory
        // for more than it holds would show up as the warning checked below.
        Engine::LogCapture capture;
        EXPECT_EQ(rig.system->TrySpendItems({{20, c.needed}}), c.ok);
        EXPECT_EQ(rig.main->GetQuantity(20), c.mainAfter);
        EXPECT_EQ(rig.quickBar->GetQuantity(20), c.quickBarAfter);
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Warning, "incorrect quantity"));
        // Expected in every case, the refused one included.
        EXPECT_TRUE(Saved());
        // Files left here would make Saved() true for the next case by themselves, and its new rig
        // would load them.
        std::filesystem::remove_all(dataDir.path() / "CvnData");
        Engine::DestroyImmediate(rig.player);
    }
}

// The wood could be paid (2 of 5) but the stone could not (2 of 1). Since the wood comes first in
// the list, it would be gone already if entries were checked and taken one by one.
TEST_F(InventorySystemTest, ASecondShortEntryKeepsTheFirstOneToo) {
    auto* wood = Item(20, "Wood", 10);
    auto* stone = Item(21, "Stone", 10);
    PlayerInventoryRig rig(3, 3);
    Fill(*rig.main, {{wood, 5}, {stone, 1}, {nullptr, 0}});
    EXPECT_FALSE(rig.system->TrySpendItems({{20, 2}, {21, 2}}));
    EXPECT_EQ(rig.system->CalculateItemQuantityInInventories(20), 5);
    EXPECT_EQ(rig.system->CalculateItemQuantityInInventories(21), 1);
    // Totals come back in the order asked, and an id nobody holds gets an entry with 0 instead of
    // being left out, so callers can match them by position.
    auto totals = rig.system->FindItemsQuantityById({21, 20, 99});
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].Quantity, 1);
    EXPECT_EQ(totals[1].Quantity, 5);
    EXPECT_EQ(totals[2].Quantity, 0);
}

TEST_F(InventorySystemTest, RewardsGoInOnlyWhenTheExactRoomIsThere) {
    auto* coinBag = Item(30, "Gem", 10);
    auto* apple = Item(31, "Apple", 10);
    auto* sword = Item(32, "Sword", 1);
    PlayerInventoryRig rig(2, 3);
    Fill(*rig.main, {{coinBag, 5}, {nullptr, 0}});
    // Three entries, one free slot: the gems stack and the apples fill the slot.
    EXPECT_TRUE(rig.system->TryAddItemsToMainInventory({{coinBag, 5}, {apple, 10}}));
    // The gems came to 5 + 5 = 10, a full stack, so they needed no slot of their own. With the
    // apples also at 10, the main inventory has no room left.
    EXPECT_EQ(Read(*rig.main), (Slots{{coinBag, 10}, {apple, 10}}));
    EXPECT_TRUE(Saved());
    // One entry, but no room for it: refused and nothing changes.
    EXPECT_FALSE(rig.system->TryAddItemsToMainInventory({{apple, 1}}));
    Fill(*rig.main, {{nullptr, 0}, {nullptr, 0}});
    // A sword stacks to 1, so two swords use both slots and the apple has none. The swords that
    // would have fitted are not added either.
    EXPECT_FALSE(rig.system->TryAddItemsToMainInventory({{sword, 1}, {sword, 1}, {apple, 1}}));
    EXPECT_EQ(rig.main->NumberOfFilledSlots(), 0);
    EXPECT_TRUE(rig.system->HasFreeSlots(2));
    // The quick bar has three free slots of its own, so this answer shows that only the main
    // inventory is counted.
    EXPECT_FALSE(rig.system->HasFreeSlots(3));
}

// Unlike the list of rewards above, a single add keeps what fits: of 14 stones, 10 fill the one
// slot and 4 are dropped, and the answer is still false. The free quick bar slot is not used for
// the rest.
TEST_F(InventorySystemTest, AnAddThatDoesNotFitDropsTheRestInFrontOfThePlayer) {
    auto* stone = Item(12, "Stone", 10);
    PlayerInventoryRig rig(1, 1);
    EXPECT_FALSE(rig.system->TryAddItemToMainInventory(stone, 14));
    EXPECT_EQ(rig.main->GetQuantity(12), 10);
    auto pickers = Engine::FindObjectsOfType<ItemPicker>();
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->Quantity, 4);
}

TEST_F(InventorySystemTest, PickedItemsGoWhereTheirSetupSays) {
    using Tolvarin::Core::Inventory::GameInventoryType;
    auto* stone = Item(12, "Stone", 10);
    PlayerInventoryRig rig(2, 1);
    int announced = 0;
    auto* channel = rig.main->_inventoryItemEvent;
    ASSERT_NE(channel, nullptr);
    // Counts only messages for id 12, the stone.
    auto token = channel->Subscribe(this, [&](const int& id) { announced += id == 12; });
    // A plain item fills the main inventory, then the quick bar takes the rest.
    EXPECT_EQ(rig.system->AcceptPickedItems(*stone, 25, GameInventoryType::Main), 25);
    EXPECT_EQ(Read(*rig.main), (Slots{{stone, 10}, {stone, 10}}));
    EXPECT_EQ(Read(*rig.quickBar), (Slots{{stone, 5}}));
    // Three stacks were filled but two messages came, which matches one for each inventory that
    // took something and not one for each stack.
    EXPECT_EQ(announced, 2);
    // Only the quick bar's stack of 5 has room, so 5 of the 10 are taken. The return value is the
    // number taken, and the caller keeps the rest.
    EXPECT_EQ(rig.system->AcceptPickedItems(*stone, 10, GameInventoryType::Main), 5);
    token.Reset();
    Engine::DestroyImmediate(rig.player);

    // One equipped on pickup goes to the quick bar while it has room.
    auto* axe = Item(3, "Axe", 1);
    Setup(axe).Equippable = true;
    Setup(axe).EquipOnPickup = true;
    PlayerInventoryRig fresh(2, 2);
    // The call still names the main inventory as the target; the item's setup overrides it.
    EXPECT_EQ(fresh.system->AcceptPickedItems(*axe, 1, GameInventoryType::Main), 1);
    EXPECT_EQ(Read(*fresh.quickBar), (Slots{{axe, 1}, {nullptr, 0}}));
    EXPECT_EQ(Read(*fresh.main), (Slots{{nullptr, 0}, {nullptr, 0}}));
}

TEST_F(InventorySystemTest, TheQuickBarAnnouncesItsSelection) {
    auto* axe = Item(3, "Axe", 1);
    Setup(axe).Usable = true;
    auto* stone = Item(12, "Stone", 10);
    PlayerInventoryRig rig(1, 3);
    std::vector<const Tolvarin::Core::Items::ItemData*> selected;
    auto token = rig.quickBar->OnItemSelectedEvent.Subscribe([&](const Tolvarin::Core::Items::ItemData* item) { selected.push_back(item); });
    // Writes the slots directly, so it sends no selection message and may exceed the stack limit
    // of 10 with 30 stones.
    Fill(*rig.quickBar, {{stone, 30}, {nullptr, 0}, {axe, 1}});

    // The last number is the slot. Slot 1 is empty and announces null, slot 2 announces the axe,
    // and the message for Player2 is ignored because this bar belongs to Player1.
    CvnInventoryEvent::Trigger(CvnInventoryEventType::Select, nullptr, rig.quickBar->InventoryType, {}, 0, 1, "Player1");
    CvnInventoryEvent::Trigger(CvnInventoryEventType::Select, nullptr, rig.quickBar->InventoryType, {}, 0, 2, "Player1");
    CvnInventoryEvent::Trigger(CvnInventoryEventType::Select, nullptr, rig.quickBar->InventoryType, {}, 0, 0, "Player2");
    EXPECT_EQ(selected, (std::vector<const Tolvarin::Core::Items::ItemData*>{nullptr, axe}));

    InventoryItem inHand;
    ASSERT_TRUE(rig.system->TryGetSelectedItem(inHand));
    EXPECT_EQ(inHand.Data, axe);
    EXPECT_TRUE(rig.quickBar->TrySpendSelectedItem(inHand));  // used up: the hand is told it is empty
    EXPECT_EQ(selected.back(), nullptr);
    EXPECT_FALSE(rig.system->TryGetSelectedItem(inHand));

    CvnInventoryEvent::Trigger(CvnInventoryEventType::Select, nullptr, rig.quickBar->InventoryType, {}, 0, 0, "Player1");
    EXPECT_EQ(selected.back(), stone);
    // The stones leave by a plain removal, not by using the selected item. Emptying the selected
    // slot this way must tell the hand as well.
    rig.quickBar->RemoveItemByID(12, 30);
    EXPECT_EQ(selected.back(), nullptr);
}

// Gathering is announced on the hub's inventory-item channel; without a hub (tools,
// scenes built alone) on the shipped one.
TEST_F(InventorySystemTest, AddsAreAnnouncedOnTheHubsChannel) {
    auto* shippedHub = assets->Load<Tolvarin::Game::GameHubData>(Tolvarin::Game::GameHubData::AssetPath);
    ASSERT_NE(shippedHub, nullptr);
    auto* shipped = assets->Load<Tolvarin::Core::GameEvents::AllGameEventsData>(
        Tolvarin::Core::GameEvents::AllGameEventsData::AssetPath);
    ASSERT_NE(shipped, nullptr);
    // Without this the two ways of finding the channel could lead to different places in the
    // shipped game.
    EXPECT_EQ(shippedHub->Events, shipped) << "the shipped hub names the shipped channels";

    Tolvarin::Core::GameEvents::IntGameEvent hubChannel;
    Tolvarin::Core::GameEvents::AllGameEventsData hubEvents;
    hubEvents.InventoryItemEvent = &hubChannel;
    auto* wood = Item(20, "Wood", 10);
    for (bool withHub : {false, true}) {
        SCOPED_TRACE(withHub ? "hub" : "no hub");
        Tolvarin::Game::GameHubData data;
        data.Events = &hubEvents;
        Engine::GameObject* hub = withHub ? Tolvarin::Game::GameHub::CreateHubObject(&data) : nullptr;
        std::vector<int> onHub, onShipped;
        // Both channels are listened to in each pass, so a message on the wrong one is noticed as
        // well as one that is missing.
        auto a = hubChannel.Subscribe(this, [&](const int& id) { onHub.push_back(id); });
        auto b = shipped->InventoryItemEvent->Subscribe(this, [&](const int& id) { onShipped.push_back(id); });
        PlayerInventoryRig rig(3, 3);
        EXPECT_TRUE(rig.system->TryAddItemToMainInventory(wood, 2));
        // Two wood in one add give a single message, which carries the item's id and not the
        // quantity.
        EXPECT_EQ(withHub ? onHub : onShipped, std::vector<int>{20});
        EXPECT_TRUE((withHub ? onShipped : onHub).empty());
        Engine::DestroyImmediate(rig.player);
        // The hub was given a pointer to `data`, which ends with this pass, so the hub has to go
        // first.
        if (hub) Engine::DestroyImmediate(hub);
    }
}

}  // namespace
