// Scene 2's crafting panel played headless through the menu: I opens the hands'
// station beside the inventory, logs become planks and planks a workbench through
// the rows and the craft button, a stack dragged onto an ingredient slot narrows the
// list, a closed screen during a craft comes back usable, a station's id opens that
// station, and "ui" reports the craft in progress.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/StateReport.h"
#include "Engine/UI/UITestDriver.h"
#include "Crafting/CraftingSession.h"
#include "Game/CreativeSceneFixture.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/UISound.h"

namespace {

using Corvane::Stockroom::InventoryItem;
using Engine::UITestDriver;
using Tolvarin::Game::UI::UISound;
using Tolvarin::Game::UI::UISoundKind;

// Ids in the shipped catalogue, unlike the small station of CraftingFixture, where planks are 10.
constexpr int Log = 8, Planks = 9, Workbench = 301, Stick = 221;

class CraftingScene : public TestSupport::CreativeSceneFixture {
protected:
    // Sound counts start from zero and both inventories are emptied after the world has booted, so
    // that what can be crafted and what gets counted depend only on the test. The last frame lets
    // the game take in the change.
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        UISound::ResetCounts();
        BootCreativeWorld(20);
        ASSERT_NE(dude, nullptr);
        quickBar = dude->_inventory->QuickBarInventory();
        main = dude->_inventory->MainInventory();
        quickBar->EmptyInventory();
        main->EmptyInventory();
        Frames(1);
    }
    static const Tolvarin::Core::Items::ItemData* Item(int id) { return Tolvarin::Game::GameHub::One()->FindItemById(id); }
    // A snapshot taken at the moment of the call. A kept copy doesn't follow the game, so tests
    // fetch it again after running frames.
    static nlohmann::json Craft() { return Engine::StateReport::Collect()["ui"]["craft"]; }
    int Held(int id) const { return main->GetQuantity(id) + quickBar->GetQuantity(id); }
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        // The report needs a name of its own: looping directly over a member of the temporary that
        // Craft returns would leave the loop reading a destroyed object.
        const nlohmann::json craft = Craft();
        for (const auto& row : craft["recipes"]) names.push_back(row["result"]);
        return names;
    }
    // Runs a frame after the click so that the screen has reacted before the next check. The
    // ASSERT ends only this helper, not the test that called it.
    void Click(const std::string& name) {
        ASSERT_TRUE(UITestDriver::Click(name)) << name;
        Frames(1);
    }
    Tolvarin::DudeInventory::QuickBarInventory* quickBar = nullptr;
    Tolvarin::DudeInventory::MainInventory* main = nullptr;
};

TEST_F(CraftingScene, ALogBecomesPlanksAndThePlanksAWorkbenchFromTheInventoryScreen) {
    quickBar->AddItemAt(InventoryItem(Item(Log), 1), 1, 0);
    Tap("i");
    nlohmann::json craft = Craft();
    ASSERT_TRUE(craft["open"]) << craft.dump();
    EXPECT_EQ(craft["station"], "hands");
    // In creative the item shop also stands beside the inventory.
    EXPECT_EQ(Engine::StateReport::Collect()["ui"]["open"],
              nlohmann::json::array({"ManagementScreen", "CraftUI", "GameShopUI"}));
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows().front(), "Planks") << "the only craftable recipe comes first";
    EXPECT_EQ(craft["slots"].size(), 2u) << "the hands' two ingredient slots";
    // The scripted session clicks where the rows and the button are.
    const struct {
        const char* name;
        glm::vec2 at;
    } targets[] = {{"Recipe 0", TestSupport::CraftingSession::FirstRow},
                   {"Recipe 1", TestSupport::CraftingSession::SecondRow},
                   {"CraftButton", TestSupport::CraftingSession::CraftButton}};
    // The scripted session clicks at fixed positions. Comparing them with the real centres makes a
    // moved layout fail here, with the new position in the message.
    for (const auto& t : targets) {
        glm::vec2 center;
        ASSERT_TRUE(UITestDriver::ScreenCenter(t.name, center)) << t.name;
        EXPECT_LT(glm::length(center - t.at), 12.0f) << t.name << " is at " << center.x << ", " << center.y;
    }

    Click("Recipe 0");
    EXPECT_EQ(Craft()["selected"], 101);
    Click("CraftButton");
    EXPECT_EQ(Held(Log), 0) << "spent at once";
    craft = Craft();
    EXPECT_TRUE(craft["crafting"]);
    ASSERT_EQ(craft["inProgress"].size(), 1u);
    EXPECT_EQ(craft["inProgress"][0]["result"], "Planks");
    // With the frame run by the click this makes 31 of the 60 in a one-second craft, leaving about
    // 0.48 s, within the tolerance around 0.5. The progress shown on screen gets much wider
    // bounds.
    Frames(30);
    craft = Craft();
    EXPECT_GT(craft["progress"].get<double>(), 0.2);
    EXPECT_LT(craft["progress"].get<double>(), 0.8);
    EXPECT_NEAR(craft["inProgress"][0]["timeLeft"].get<double>(), 0.5, 0.05);
    // Brings the total to 66 frames, just past the second the planks take.
    Frames(35);
    EXPECT_EQ(main->GetQuantity(Planks), 4);
    EXPECT_FALSE(Craft()["crafting"]);
    // Choosing a row adds no click sound, so the count stays at two.
    EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 2) << "open and craft";

    // Four planks: sticks and the workbench can be made now, the workbench second.
    ASSERT_GE(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0], "Stick");
    EXPECT_EQ(Rows()[1], "Workbench");
    Click("Recipe 1");
    Click("CraftButton");
    EXPECT_EQ(Held(Planks), 0);
    // A little over two seconds, enough for the workbench to arrive.
    Frames(125);
    EXPECT_EQ(main->GetQuantity(Workbench), 1);
    EXPECT_TRUE(Craft()["inProgress"].empty());
    const nlohmann::json inventories = Engine::StateReport::Collect()["inventories"];
    bool listed = false;
    // The object check comes first because looking up a key in an entry that isn't an object, such
    // as null, would throw.
    for (const auto& slot : inventories["main"]) listed |= slot.is_object() && slot["item"] == "301_Workbench";
    EXPECT_TRUE(listed) << inventories.dump();
}

// An ingredient slot takes only the id of what is dropped on it and acts as a filter. The last
// argument of AddItemAt is the slot, so the planks sit in quick-bar slot 0 and the sticks in slot
// 1.
TEST_F(CraftingScene, AStackDroppedOnAnIngredientSlotNarrowsTheListAndStaysInItsSlot) {
    quickBar->AddItemAt(InventoryItem(Item(Planks), 5), 5, 0);
    quickBar->AddItemAt(InventoryItem(Item(Stick), 3), 3, 1);
    Tap("i");
    const std::size_t all = Rows().size();
    ASSERT_TRUE(UITestDriver::Drag("QuickBar/Slot 1", "IngredientSlot 0"));
    Frames(2);
    EXPECT_EQ(quickBar->GetQuantity(Stick), 3) << "the stack stays in the quick bar";
    EXPECT_EQ(Craft()["slots"][0], Stick);
    EXPECT_EQ(Rows(), std::vector<std::string>{"WoodenShovel"});
    // The same item in the second slot still finds it.
    ASSERT_TRUE(UITestDriver::Drag("QuickBar/Slot 1", "IngredientSlot 1"));
    Frames(2);
    EXPECT_EQ(Rows(), std::vector<std::string>{"WoodenShovel"});
    // Planks replace the stick in the second ingredient slot, so the filter asks for both items,
    // and the shovel uses both.
    ASSERT_TRUE(UITestDriver::Drag("QuickBar/Slot 0", "IngredientSlot 1"));
    Frames(2);
    EXPECT_EQ(Rows(), std::vector<std::string>{"WoodenShovel"}) << "planks and sticks";
    Click("IngredientSlot 0/Clear");
    Click("IngredientSlot 1/Clear");
    // With both slots cleared the list is back to the length noted before the first drag.
    EXPECT_EQ(Rows().size(), all);
}

// The craft itself and the screen's crafting effect are separate states: closing the screen resets
// the effect, while the service keeps the craft in inProgress and delivers it on time.
TEST_F(CraftingScene, ClosingDuringACraftStillDeliversAndTheReopenedScreenTakesInput) {
    quickBar->AddItemAt(InventoryItem(Item(Log), 2), 2, 0);
    Tap("i");
    Click("Recipe 0");
    Click("CraftButton");
    Frames(10);
    Tap("escape");
    EXPECT_FALSE(Craft()["open"]);
    EXPECT_EQ(Craft()["inProgress"].size(), 1u) << "the craft goes on with the screen closed";
    Tap("i");
    EXPECT_FALSE(Craft()["crafting"]) << "the effect was reset";
    // Together with the frames before the screen closed, this passes the planks' one second.
    Frames(60);
    EXPECT_EQ(main->GetQuantity(Planks), 4);
    // The content answers again: another craft starts (planks from the second log).
    Click("Recipe 0");
    EXPECT_EQ(Craft()["selected"], 101);
    Click("CraftButton");
    // The first craft took one of the two logs, so none left means the second one really started.
    EXPECT_EQ(Held(Log), 0);
    EXPECT_TRUE(Craft()["crafting"]);
}

// The event carries just an id. Station 42 doesn't exist and opens the hands with their two slots,
// while the workbench shows three. Each case closes the screen again, so the next one opens from a
// closed state.
TEST_F(CraftingScene, AStationsIdOpensThatStationAndAnUnknownOneTheHands) {
    auto* events = Tolvarin::Game::GameHub::FindEvents();
    const struct {
        int id;
        const char* station;
        std::size_t slots;
    } cases[] = {{1, "workbench", 3}, {2, "fireplace", 2}, {42, "hands", 2}};
    for (const auto& c : cases) {
        events->OpenCraftStationEvent->Notify(c.id);
        Frames(1);
        const nlohmann::json craft = Craft();
        EXPECT_TRUE(craft["open"]) << c.id;
        EXPECT_EQ(craft["station"], c.station);
        EXPECT_EQ(craft["slots"].size(), c.slots);
        EXPECT_EQ(Engine::StateReport::Collect()["gameState"]["state"], "UI");
        Tap("escape");
        EXPECT_FALSE(Craft()["open"]);
    }
}

}  // namespace
