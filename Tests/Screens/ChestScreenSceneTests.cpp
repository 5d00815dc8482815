// The chest screens in scene 1: an opened chest shows beside the inventory, stacks
// are dragged out (as much as fits) and back in by slot names, a filled slot refuses
// drops, a locked special chest asks for keys with its pack framed, and the opening
// popup of a just-unlocked chest moves its stacks into the inventory.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/UITestDriver.h"
#include "Input/InputTestSupport.h"
#include "Modules/Inventory/InventoryItem.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Chests/ChestScreen.h"
#include "Scripts/Game/UI/Chests/ItemAmountUI.h"
#include "Scripts/Game/UI/Chests/KeyShopPopup.h"
#include "Scripts/Game/UI/Chests/SpecialChestOpenPopup.h"
#include "Scripts/Game/UI/Chests/SpecialPackViewUI.h"
#include "Scripts/Player/Dude.h"

namespace {

using Corvane::Stockroom::InventoryItem;
using Engine::UITestDriver;
using Tolvarin::Core::ItemAmount;
using Tolvarin::Core::Things::ChestModel;
using Tolvarin::Game::GameHub;

// Ids handed to Item(), which looks the data up in the hub, so the hub must exist before they can
// be used.
constexpr int Planks = 9, Stone = 3, Fruit = 253;

// Each test fills a ChestModel, announces it through the hub's events, acts on the screen by
// object names and then reads the model and the main inventory back. The chest belongs to the
// fixture while the screen belongs to the runtime and is given only a pointer to it, which is what
// makes the order in TearDown matter.
class ChestScreenScene : public TestSupport::InputFixture {
protected:
    // Storage is reset before a scene loads, then scene 0 gets one frame before scene 1 replaces
    // it. The 20 frames let scene 1 settle before its objects are looked up.
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(20);
        dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        screen = runtime->FindObjectOfType<Tolvarin::Game::UI::ChestScreen>();
        // Has to be fatal, because the next lines go through dude. A fatal failure here skips the
        // test body, but TearDown still runs.
        ASSERT_TRUE(dude && screen);
        main = dude->_inventory->MainInventory();
        // Both inventories are emptied so that what the scene put there cannot add to the
        // quantities the tests count.
        dude->_inventory->QuickBarInventory()->EmptyInventory();
        main->EmptyInventory();
        // Twenty default stacks are twenty empty slots, and the first test expects the screen to
        // build exactly that many.
        chest = std::make_unique<ChestModel>(std::vector<ItemAmount>(20), "Chest", "", 0);
        // The handler captures the fixture, so the subscription is kept as a member and let go
        // explicitly.
        closes = chest->OnCloseEvent.Subscribe([this] { ++closed; });
    }
    void TearDown() override {
        // The order matters: first the subscription, so nothing that happens during shutdown is
        // counted, then the runtime with the screen in it, and only then the chest that the screen
        // was pointed at.
        closes.Reset();
        runtime.reset();
        chest.reset();
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    static const Tolvarin::Core::Items::ItemData* Item(int id) { return GameHub::One()->FindItemById(id); }
    // Passes the model's address, so the model must live as long as the screen works with it.
    // Calling this again for an open chest is how a test makes the screen pick up stacks written
    // straight into StoredItems.
    void Open(ChestModel& model) {
        GameHub::FindEvents()->OpenChestEvent->Notify(&model);
        Frames(2);
    }
    // An empty slot reads as 0 whatever its Quantity field holds, so results can be added up over
    // slots.
    int InMain(int slot) const {
        const InventoryItem& i = main->Content[static_cast<std::size_t>(slot)];
        return i.IsEmpty() ? 0 : i.Quantity;
    }
    // True means the drag was carried out, not that the drop was accepted: dropping onto a filled
    // chest slot also gives true. What became of the stacks has to be read from the model.
    static bool Drag(const std::string& from, const std::string& to) {
        const bool ok = UITestDriver::Drag(from, to);
        return ok;
    }

    // These three point at objects of the runtime and are dead once TearDown resets it.
    Tolvarin::Player::Dude* dude = nullptr;
    Tolvarin::Game::UI::ChestScreen* screen = nullptr;
    Tolvarin::DudeInventory::MainInventory* main = nullptr;
    std::unique_ptr<ChestModel> chest;
    int closed = 0;
    Engine::Subscription closes;
};

// One stack of 12 planks travels through the whole test: chest slot 0, main inventory, chest slot
// 4, chest slot 9, then a refused drop on slot 6. Each drag starts where the last one ended, so
// the order of the steps cannot be changed.
TEST_F(ChestScreenScene, AStackGoesOutToTheInventoryAndBackIn) {
    chest->StoredItems[0] = ItemAmount(Item(Planks), 12);
    Open(*chest);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->Slots().size(), 20u);
    auto state = Engine::StateReport::Collect();
    EXPECT_EQ(state["gameState"]["state"], "UI");
    EXPECT_TRUE(state["chest"]["open"]);
    EXPECT_EQ(state["chest"]["slots"][0]["quantity"], 12);
    EXPECT_TRUE(state["chest"]["slots"][1].is_null());
    EXPECT_NE(UITestDriver::Find("InventoryContent"), nullptr) << "the inventory shows beside the chest";

    // The drag starts at the icon inside the slot and ends at the slot itself. An empty slot has
    // no icon to take hold of.
    ASSERT_TRUE(Drag("ChestSlot 0/Icon", "MainInventory/Slot 3"));
    Frames(2);
    // The sum accepts the stack in slot 3 or in slot 0, and the way back below starts from
    // whichever of them holds it.
    EXPECT_EQ(InMain(3) + InMain(0), 12) << "the stack is in the main inventory";
    EXPECT_TRUE(chest->StoredItems[0].IsEmpty());
    EXPECT_EQ(UITestDriver::Find("ChestSlot 0/Icon"), nullptr);

    // And back into the chest's slot 4.
    const int at = InMain(3) ? 3 : 0;
    ASSERT_TRUE(Drag("MainInventory/Slot " + std::to_string(at) + "/Icon", "ChestSlot 4"));
    Frames(2);
    EXPECT_EQ(chest->StoredItems[4].Quantity, 12);
    EXPECT_EQ(chest->StoredItems[4].Item, Item(Planks));
    EXPECT_EQ(InMain(at), 0);

    // Between chest slots it moves; onto a filled slot it is refused and stays.
    chest->StoredItems[6] = ItemAmount(Item(Stone), 5);
    // The five stones were written into the model directly, so the chest is opened again to show
    // them. This must not count as a close, since the total after Esc is still 1.
    Open(*chest);
    ASSERT_TRUE(Drag("ChestSlot 4/Icon", "ChestSlot 9"));
    Frames(1);
    EXPECT_TRUE(chest->StoredItems[4].IsEmpty());
    EXPECT_EQ(chest->StoredItems[9].Quantity, 12);
    ASSERT_TRUE(Drag("ChestSlot 9/Icon", "ChestSlot 6"));
    Frames(1);
    EXPECT_EQ(chest->StoredItems[9].Quantity, 12) << "a filled slot refuses the drop";
    EXPECT_EQ(chest->StoredItems[6].Quantity, 5);
    EXPECT_NE(UITestDriver::Find("ChestSlot 9/Icon"), nullptr) << "the icon came back";

    Tap("escape");
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(closed, 1) << "closing the UI closes the chest once";
    // Hiding a screen that is already closed must not raise the close event a second time.
    screen->Hide();
    EXPECT_EQ(closed, 1);
}

// Only what the main inventory has room for leaves the chest; the rest stays.
TEST_F(ChestScreenScene, APartlyFittingStackLeavesTheRestInTheChest) {
    const int slots = static_cast<int>(main->Content.size());
    for (int i = 0; i < slots; ++i) ASSERT_TRUE(main->AddItemAt(InventoryItem(Item(Stone), 64), 64, i));
    // The stones are taken out first so that the planks land in an empty slot. With 64 stones in
    // the other slots, slot 2 is the one place planks can go: 59 + 5 = 64, which leaves 12 - 5 = 7
    // in the chest.
    main->Content[2] = {};
    ASSERT_TRUE(main->AddItemAt(InventoryItem(Item(Planks), 59), 59, 2));
    chest->StoredItems[0] = ItemAmount(Item(Planks), 12);
    Open(*chest);
    ASSERT_TRUE(Drag("ChestSlot 0/Icon", "MainInventory/Slot 2"));
    Frames(2);
    EXPECT_EQ(InMain(2), 64) << "five went onto the planks' stack";
    EXPECT_EQ(chest->StoredItems[0].Quantity, 7) << "and seven stayed in the chest";
    EXPECT_NE(UITestDriver::Find("ChestSlot 0/Icon"), nullptr);
}

TEST_F(ChestScreenScene, ALockedSpecialChestAsksForKeysWithItsPackFramed) {
    ChestModel special(std::vector<ItemAmount>(8), "Rare", "", 1);
    GameHub::FindEvents()->SpecialChestUnlockEvent->Notify(&special);
    Frames(2);
    auto* popup = runtime->FindObjectOfType<Tolvarin::Game::UI::KeyShopPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    ASSERT_EQ(popup->PackViews().size(), 3u);
    // The chest was built with 1 as its last argument, so the view at index 1 is framed and those
    // at 0 and 2 are not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->PackViews()[static_cast<std::size_t>(i)]->FrameShown(), i == 1);
    ASSERT_TRUE(UITestDriver::Click("KeyShopPopup/Close"));
    Frames(1);
    EXPECT_FALSE(popup->IsShown());
    // Index 7 lies past the three views, so even the frame set for the earlier chest has to go.
    popup->ShowSelected(7);
    for (auto* view : popup->PackViews()) EXPECT_FALSE(view->FrameShown()) << "no frame beyond the list";
}

// Keys have just opened a special chest: the popup shows its stacks, and Open moves
// them into the inventory.
TEST_F(ChestScreenScene, TheOpeningPopupSendsTheStacksIntoTheInventory) {
    ChestModel special(std::vector<ItemAmount>(8), "Epic", "", 2);
    special.StoredItems[0] = ItemAmount(Item(Fruit), 5);
    special.StoredItems[1] = ItemAmount(Item(Planks), 16);
    // This flag makes the ordinary open event bring up the popup. Showing it clears the flag, so
    // the same chest does not play its opening again.
    special.PlayOpening = true;
    Open(special);
    auto* popup = runtime->FindObjectOfType<Tolvarin::Game::UI::SpecialChestOpenPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    // Only filled stacks get a view: two of the eight slots. The row is centred, so the first of a
    // pair sits half an offset left of the middle.
    ASSERT_EQ(popup->ItemViews().size(), 2u);
    EXPECT_FLOAT_EQ(popup->ItemViews()[0]->transform().localPosition().x, -0.5f * popup->_spawnOffset);
    EXPECT_FALSE(special.PlayOpening) << "once";
    ASSERT_TRUE(UITestDriver::Click("OpenButton"));
    Frames(1);
    int carried = 0;
    // The stacks are in the model one frame after the click, long before the animation ends: 5 +
    // 16 = 21, all of it in the main inventory, as the quick bar is not counted.
    for (int i = 0; i < static_cast<int>(main->Content.size()); ++i) carried += InMain(i);
    EXPECT_EQ(carried, 21);
    EXPECT_TRUE(special.StoredItems[0].IsEmpty() && special.StoredItems[1].IsEmpty());
    Frames(60 * 5);
    EXPECT_FALSE(popup->IsShown()) << "the popup hides after the stacks flew";
    Tap("escape");
}

}  // namespace
