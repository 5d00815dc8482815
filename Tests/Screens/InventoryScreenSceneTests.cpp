// Scene 2's screens played headless through the menu: I opens the inventory and
// Esc closes it (the mouse free meanwhile), stacks are dragged by slot names between
// the quick bar and the grid and onto the drop zones, the number keys and the wheel
// move the quick bar's marker, and the snapshot's "ui" says what is shown.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/StateReport.h"
#include "Engine/UI/UITestDriver.h"
#include "Game/CreativeSceneFixture.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Modules/Inventory/UI/InventoryDragItemUI.h"
#include "Modules/Inventory/UI/InventoryDropSlotUI.h"
#include "Modules/Inventory/UI/InventorySlot.h"
#include "Modules/Inventory/UI/QuickBarInventoryDisplay.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/InventoryItemSetupData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/UISound.h"

namespace {

using Corvane::Stockroom::Inventory;
using Corvane::Stockroom::InventoryItem;
using Tolvarin::Game::UI::UISound;
using Tolvarin::Game::UI::UISoundKind;

// Ids for Item(). Dirt and Stone must belong to blocks, since the drag test casts their data to
// BlockData.
constexpr int Dirt = 2, Stone = 3, Fruit = 253;

// The tests act through keys, clicks and drags by name and then compare several witnesses of the
// result: the inventories' Content, the state snapshot, the slot views and the count of sounds
// played. Checking more than one catches a screen that shows something other than what the
// inventory holds.
class InventoryScreenScene : public TestSupport::CreativeSceneFixture {
protected:
    // The sound counts are shared by all tests, so they are set back before the world boots. The
    // first test compares exact totals and depends on that.
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        UISound::ResetCounts();
        BootCreativeWorld(20);
        ASSERT_NE(dude, nullptr);
        quickBar = dude->_inventory->QuickBarInventory();
        main = dude->_inventory->MainInventory();
        // The helpers and tests use both pointers without checking, so a missing inventory has to
        // stop the test here.
        ASSERT_TRUE(quickBar && main);
    }
    static const Tolvarin::Core::Items::ItemData* Item(int id) { return Tolvarin::Game::GameHub::One()->FindItemById(id); }
    // Empties the slot first, so the stack neither merges with nor is refused by what was there.
    // The assertion only leaves this helper; the calling test goes on with the failure recorded.
    static void Put(Inventory* inventory, int slot, const Tolvarin::Core::Items::ItemData* item, int n) {
        inventory->Content[static_cast<std::size_t>(slot)] = {};
        ASSERT_TRUE(inventory->AddItemAt(InventoryItem(item, n), n, slot));
    }
    // The extra frame lets the slot views follow the emptied inventories before new stacks are put
    // in.
    void Clear() {
        quickBar->EmptyInventory();
        main->EmptyInventory();
        Frames(1);
    }
    // Each call collects a new snapshot and returns a copy, so a stored one does not follow later
    // input and must be taken again after every step.
    static nlohmann::json Ui() { return Engine::StateReport::Collect()["ui"]; }
    static nlohmann::json State() { return Engine::StateReport::Collect(); }
    // Returns 0 for an empty slot whatever its Quantity field says, which lets the tables below
    // write "nothing here" as 0.
    static int Count(const Inventory* inventory, int slot) {
        const InventoryItem& i = inventory->Content[static_cast<std::size_t>(slot)];
        return i.IsEmpty() ? 0 : i.Quantity;
    }
    static int Id(const Inventory* inventory, int slot) { return inventory->Content[static_cast<std::size_t>(slot)].ItemId(); }
    // Both inventories belong to the dude in the loaded world and are valid only as long as it is.
    Tolvarin::DudeInventory::QuickBarInventory* quickBar = nullptr;
    Tolvarin::DudeInventory::MainInventory* main = nullptr;
};

TEST_F(InventoryScreenScene, IOpensTheInventoryWithTheMouseFreeAndEscOrItsCloseButtonGoBackToPlay) {
    nlohmann::json ui = Ui();
    EXPECT_TRUE(ui["wired"]);
    // Arrays compare element by element, so the order of the routes counts as well as their names.
    EXPECT_EQ(ui["routes"], nlohmann::json::array({"OpenInventoryEvent", "OpenShopEvent", "OpenCraftStationEvent",
                                                    "OpenChestEvent", "SpecialChestUnlockEvent"}));
    EXPECT_EQ(ui["quickBar"]["size"], static_cast<int>(quickBar->Content.size())) << "the bar is as long as the inventory";
    // Fatal because the check that the mouse is free later on would prove nothing if it had not
    // been captured to begin with.
    ASSERT_TRUE(State()["gameState"]["mouseCaptured"]);

    Tap("i");
    ui = Ui();
    // The order in the list matters here too: one key press opens three screens together, and Esc
    // below must close all of them.
    EXPECT_EQ(ui["open"], nlohmann::json::array({"ManagementScreen", "CraftUI", "GameShopUI"}))
        << "the hands' crafting and the item shop beside it";
    EXPECT_EQ(State()["gameState"]["state"], "UI");
    EXPECT_FALSE(State()["gameState"]["mouseCaptured"]) << "the mouse is free while the inventory is open";
    EXPECT_FALSE(State()["gameState"]["playerInput"]);
    // An exact total, so neither booting the world nor the two extra screens may add a click of
    // their own.
    EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 1) << "opening clicks once";

    Tap("escape");
    EXPECT_TRUE(Ui()["open"].empty());
    EXPECT_EQ(State()["gameState"]["state"], "Gameplay");
    EXPECT_TRUE(State()["gameState"]["mouseCaptured"]);
    EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 2) << "closing clicks once";

    // The panel's own close button goes through the router too, so play comes back.
    Tap("i");
    // Play must return in full: state and mouse capture are checked again because a button that
    // merely hid its own panel would leave the game in the UI state.
    ASSERT_TRUE(Engine::UITestDriver::Click("InventoryClose"));
    Frames(1);
    EXPECT_TRUE(Ui()["open"].empty());
    EXPECT_EQ(State()["gameState"]["state"], "Gameplay");
    EXPECT_TRUE(State()["gameState"]["mouseCaptured"]);
}

// All cases share one open inventory. Each one clears both inventories, sets its stacks, makes a
// single drag and compares the slots, the icons, the pickers and the refusal sounds, so a new case
// needs only a new row.
TEST_F(InventoryScreenScene, DraggingByNameMovesSwapsUsesDropsAndRemovesAndARefusedDropChangesNothing) {
    // Stacks that refuse to swap with each other, for the refused drop.
    Tolvarin::Core::Items::BlockData noSwapA(*static_cast<const Tolvarin::Core::Items::BlockData*>(Item(Dirt)));
    // Copies are changed instead of the hub's own data, which the other rows use with swapping
    // allowed. The cast is unchecked, so the item really has to be a block.
    Tolvarin::Core::Items::BlockData noSwapB(*static_cast<const Tolvarin::Core::Items::BlockData*>(Item(Stone)));
    Corvane::Stockroom::InventoryItemSetupData noSwap(*Item(Dirt)->Setup);
    // One setup with swapping off serves both items, so neither side of the swap allows it.
    noSwap.CanSwapObject = false;
    noSwapA.Setup = &noSwap;
    noSwapB.Setup = &noSwap;

    // Used for the stacks before and after. In the second list a null item with quantity 0 means
    // that the slot must be empty.
    struct Stack {
        bool inMain;
        int slot;
        const Tolvarin::Core::Items::ItemData* item;
        int quantity;
    };
    const struct {
        const char* what;
        std::vector<Stack> before;
        const char* from;
        const char* to;
        std::vector<Stack> after;
        // Pickers and errors are counted as differences per case, since a dropped stack can still
        // lie in the world and the sound count keeps growing.
        int pickers;  // new pickers in the world
        int errors;   // refusal sounds
    } cases[] = {
        {"quick bar to an empty grid slot moves the stack", {{false, 0, Item(Dirt), 5}}, "QuickBar/Slot 0", "MainInventory/Slot 4",
         {{true, 4, Item(Dirt), 5}, {false, 0, nullptr, 0}}, 0, 0},
        {"onto a filled slot swaps", {{true, 0, Item(Dirt), 5}, {true, 1, Item(Stone), 3}}, "MainInventory/Slot 0",
         "MainInventory/Slot 1", {{true, 0, Item(Stone), 3}, {true, 1, Item(Dirt), 5}}, 0, 0},
        {"food on the use zone is eaten", {{false, 2, Item(Fruit), 3}}, "QuickBar/Slot 2", "UseZone", {{false, 2, Item(Fruit), 2}}, 0, 0},
        {"a block is not used (the use zone is only there for food)", {{false, 2, Item(Dirt), 3}}, "QuickBar/Slot 2", "UseZone",
         {{false, 2, Item(Dirt), 3}}, 0, 0},
        {"the drop zone drops the stack as a picker", {{true, 2, Item(Dirt), 4}}, "MainInventory/Slot 2", "DropZone",
         {{true, 2, nullptr, 0}}, 1, 0},
        {"the remove zone deletes it", {{false, 1, Item(Stone), 4}}, "QuickBar/Slot 1", "RemoveZone", {{false, 1, nullptr, 0}}, 0, 0},
        {"a refused swap changes nothing", {{true, 0, &noSwapA, 2}, {true, 1, &noSwapB, 3}}, "MainInventory/Slot 0",
         "MainInventory/Slot 1", {{true, 0, &noSwapA, 2}, {true, 1, &noSwapB, 3}}, 0, 1},
    };
    Tap("i");
    for (const auto& c : cases) {
        Clear();
        // The cast gives both branches of the conditional a common type, as main and quickBar
        // point to different classes.
        for (const Stack& s : c.before) Put(s.inMain ? static_cast<Inventory*>(main) : quickBar, s.slot, s.item, s.quantity);
        Frames(1);
        const auto pickersBefore = runtime->FindObjectsOfType<Corvane::Stockroom::ItemPicker>().size();
        const int errorsBefore = UISound::PlayedCount(UISoundKind::ClickError);
        // A refused swap still counts as a completed drag, so this only guards against wrong
        // names. Whether the drop was taken shows in the slots and the error sound.
        ASSERT_TRUE(Engine::UITestDriver::Drag(c.from, c.to)) << c.what;
        Frames(2);
        for (const Stack& s : c.after) {
            Inventory* inventory = s.inMain ? static_cast<Inventory*>(main) : quickBar;
            EXPECT_EQ(Count(inventory, s.slot), s.quantity) << c.what << " (slot " << s.slot << ")";
            // For an emptied slot the count of 0 is enough, and there is no item to compare.
            if (s.item) {
                EXPECT_EQ(inventory->Content[static_cast<std::size_t>(s.slot)].Data, s.item) << c.what;
            }
            // What each slot shows is what it holds, however the drop went.
            auto* display = s.inMain ? static_cast<Corvane::Stockroom::InventoryDisplay*>(
                                           Engine::UITestDriver::Find("InventoryPanel/MainInventory")->GetComponent<Corvane::Stockroom::InventoryDisplay>())
                                     : runtime->FindObjectOfType<Tolvarin::DudeInventory::QuickBarInventoryDisplay>();
            // The grid's display is found by its path and the quick bar's by its type; from here
            // on both are checked alike through the slot's view.
            auto* view = display->SlotAt(s.slot)->GetComponent<Tolvarin::DudeInventory::InventoryDropSlotUI>();
            if (s.quantity == 0) {
                EXPECT_EQ(view->Icon(), nullptr) << c.what;
            } else {
                ASSERT_NE(view->Icon(), nullptr) << c.what;
                EXPECT_EQ(view->Icon()->Quantity(), s.quantity) << c.what;
                EXPECT_EQ(view->Icon()->transform().parent(), &view->transform()) << c.what << ": the icon is back in its slot";
            }
        }
        // The sizes are unsigned, so if pickers disappeared during the drag the difference would
        // wrap to a huge number and fail instead of passing as negative.
        EXPECT_EQ(runtime->FindObjectsOfType<Corvane::Stockroom::ItemPicker>().size() - pickersBefore,
                  static_cast<std::size_t>(c.pickers))
            << c.what;
        EXPECT_EQ(UISound::PlayedCount(UISoundKind::ClickError) - errorsBefore, c.errors) << c.what;
        // The zones and the remembered source slot must be cleared after a refused drop as well as
        // an accepted one, or the next drag would start from stale state.
        EXPECT_FALSE(Ui()["dropZones"]) << c.what << ": the zones hide when the drag ends";
        EXPECT_TRUE(Ui()["moveFrom"].is_null()) << c.what;
    }
    // The last row leaves stacks that point at noSwapA and noSwapB. Both are locals, so the slots
    // must be emptied before they go out of scope.
    Clear();
}

TEST_F(InventoryScreenScene, AClickPicksAStackUpAndTheNextClickPutsItDown) {
    Put(main, 3, Item(Stone), 7);
    Tap("i");
    // The first click only remembers the source, slot 3, and the stack moves with the second. The
    // test counts on quick bar slot 4 being empty: a stack of something else there would be
    // swapped back into the grid.
    ASSERT_TRUE(Engine::UITestDriver::Click("MainInventory/Slot 3"));
    EXPECT_EQ(Ui()["moveFrom"]["slot"], 3);
    ASSERT_TRUE(Engine::UITestDriver::Click("QuickBar/Slot 4"));
    Frames(1);
    EXPECT_EQ(Count(quickBar, 4), 7);
    EXPECT_EQ(Count(main, 3), 0);
    EXPECT_TRUE(Ui()["moveFrom"].is_null());
    // A lower bound, because other selection sounds may have been played since the counts were
    // reset; the two slot clicks alone account for 2.
    EXPECT_GE(UISound::PlayedCount(UISoundKind::ButtonSelect), 2) << "each slot click sounds";
}

TEST_F(InventoryScreenScene, NumberKeysAndTheWheelMoveTheMarkerAndAFirstPickupIntoTheSelectedSlotIsInHand) {
    auto* display = runtime->FindObjectOfType<Tolvarin::DudeInventory::QuickBarInventoryDisplay>();
    ASSERT_NE(display, nullptr);
    Engine::GameObject* marker = runtime->Find("SelectionMarker");
    ASSERT_NE(marker, nullptr);
    const int size = static_cast<int>(quickBar->Content.size());
    // Key n selects index n - 1. The last row leaves the selection at index 3, which the two
    // checks after the loop start from.
    const struct {
        const char* key;
        int selected;
    } keys[] = {{"2", 1}, {"6", 5}, {"1", 0}, {"4", 3}};
    for (const auto& k : keys) {
        Tap(k.key);
        Frames(1);
        EXPECT_EQ(Ui()["quickBar"]["selected"], k.selected) << "key " << k.key;
        EXPECT_EQ(quickBar->SelectedItemIndex(), k.selected) << "key " << k.key << ": the hand follows";
        EXPECT_EQ(marker->transform().position(), display->SlotAt(k.selected)->transform().position()) << "key " << k.key;
    }
    // Past the end of the bar nothing changes.
    Tolvarin::Game::GameHub::FindEvents()->QuickSlotSelectEvent->Notify(size);
    EXPECT_EQ(quickBar->SelectedItemIndex(), 3);
    // The wheel steps through the bar during play, wrapping at its ends.
    // (The fixture's frames do not clear raw input's per-frame values; the game's do.)
    Send(Engine::InputEventType::MouseWheel, {}, 0.0f, -1.0f);
    Frames(1);
    // Left in place, the wheel value would be read again in the next frames and move the selection
    // once more.
    Engine::RawInput::Get().BeginFrame();
    EXPECT_EQ(quickBar->SelectedItemIndex(), 4);
    Tap("1");
    // From index 0 a positive step goes back past the start and lands on the last slot, size - 1.
    Send(Engine::InputEventType::MouseWheel, {}, 0.0f, 1.0f);
    Frames(1);
    Engine::RawInput::Get().BeginFrame();
    EXPECT_EQ(quickBar->SelectedItemIndex(), size - 1);

    // The first stack to land in the selected empty slot is announced as the item in hand.
    Tap("1");
    std::vector<const Tolvarin::Core::Items::ItemData*> selected;
    // Subscribed after the key press, so the list begins with what the pickup causes. The handler
    // fills a local by reference; the subscription is declared later and so is destroyed first.
    auto sub = quickBar->OnItemSelectedEvent.Subscribe([&](const Tolvarin::Core::Items::ItemData* d) { selected.push_back(d); });
    int rest = 0;
    quickBar->AddItem(InventoryItem(Item(Dirt), 1), 1, rest);
    Frames(1);
    ASSERT_FALSE(selected.empty()) << "the pickup was not announced";
    // Only the last announcement is compared, so earlier ones do no harm. The snapshot below must
    // then name the same item as the one in hand.
    EXPECT_EQ(selected.back(), Item(Dirt));
    EXPECT_EQ(State()["player"]["selectedItem"]["id"], Dirt);
}

}  // namespace
