/*
 * Checks the rules by which an inventory adds, moves, removes, uses, drops and equips stacks. The
 * tests make items and inventories through the fixture, set the slots with Fill, call one
 * operation and compare the slots given by Read with the expected ones. Where an operation can be
 * refused, they also check that the slots stayed as they were, or that a warning or an error event
 * came out.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Inventory/InventoryFixture.h"
#include "Modules/Inventory/ItemPicker.h"

using namespace Corvane::Stockroom;
using Tolvarin::Core::Inventory::GameInventoryType;

using TestSupport::Slots;

namespace {

// Keeps a copy of each inventory event sent after it was constructed. Create it after the slots
// are filled, so that only the operation under test is counted.
class EventLog : public Corvane::Tools::CvnEventListener<CvnInventoryEvent> {
public:
    EventLog() { Corvane::Tools::CvnEventStartListening<CvnInventoryEvent>(this); }
    int Count(CvnInventoryEventType type) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e.InventoryEventType == type;
        return n;
    }
    void OnCvnEvent(CvnInventoryEvent e) override { events.push_back(e); }
    std::vector<CvnInventoryEvent> events;
};

class InventoryCore : public TestSupport::InventoryFixture {};

struct StackCase {
    const char* name;
    int maxStack;
    std::vector<int> before;  // quantity of the stone per slot, 0 empty, -1 another item
    int add;
    std::vector<int> after;
    int rest;
};

// Existing stacks are topped up before empty slots are used, in slot order. With 25 stones, a
// limit of 10 and the slots empty, wood, empty, empty, the result is 10, wood, 10 and 5, and
// nothing is left over.
TEST_F(InventoryCore, AddingStacksFirstThenFillsEmptySlotsAndReportsWhatDidNotFit) {
    const StackCase cases[] = {
        {"tops the stack up, the excess to the next slot", 10, {8, 0, 0}, 5, {10, 3, 0}, 0},
        {"stack size 1 takes a slot per item", 1, {0, 0, 0}, 3, {1, 1, 1}, 0},
        {"full stacks and no slot take nothing", 10, {10, 10}, 5, {10, 10}, 5},
        {"only the room left in a stack", 10, {8, -1}, 5, {10, -1}, 3},
        {"stack size 1 with one free slot", 1, {1, 0}, 3, {1, 1}, 2},
        {"several full stacks into empty slots", 10, {0, -1, 0, 0}, 25, {10, -1, 10, 5}, 0},
        {"a bigger amount than the room", 10, {0, 0}, 25, {10, 10}, 5},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* stone = Item(12, "Stone", c.maxStack);
        auto* other = Item(13, "Wood", 10);
        auto* inventory = MakeInventory("Bag", static_cast<int>(c.before.size()));
        Slots before;
        // Turns the short notation into slots: 0 becomes an empty slot, -1 a single piece of wood
        // and a positive number that many stones.
        for (int q : c.before) before.emplace_back(q == 0 ? nullptr : q < 0 ? other : stone, q < 0 ? 1 : q);
        Fill(*inventory, before);
        EventLog log;
        // Starts at a value no case expects, so a rest that was never written shows up.
        int rest = -1;
        bool all = inventory->AddItem(InventoryItem(stone, c.add), c.add, rest);
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(all, c.rest == 0);
        Slots after;
        for (int q : c.after) after.emplace_back(q == 0 ? nullptr : q < 0 ? other : stone, q < 0 ? 1 : q);
        EXPECT_EQ(Read(*inventory), after);
        // However many slots were filled, one call sends one ContentChanged. It sends none when
        // the whole amount was left over.
        EXPECT_EQ(log.Count(CvnInventoryEventType::ContentChanged), c.rest == c.add ? 0 : 1);
        Engine::DestroyImmediate(inventory->gameObject());
    }
}

// The whole amount comes back as the rest, so a caller can treat this like a full inventory.
TEST_F(InventoryCore, AddingNothingIsRefusedWithItsWarning) {
    auto* inventory = MakeInventory("Bag", 2);
    Engine::LogCapture capture;
    int rest = 0;
    EXPECT_FALSE(inventory->AddItem(InventoryItem(), 3, rest));
    EXPECT_EQ(rest, 3);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Bag : The item you want to add to the inventory is null"));
}

struct MoveCase {
    const char* name;
    Slots source;      // one slot each side is enough to show a move or a swap
    Slots target;
    // Target slot index, or -1 for wherever the stack fits.
    int end;
    bool ok;
    Slots sourceAfter;
    Slots targetAfter;
};

// A move to any slot is all or nothing: 5 stones onto a stack of 8 beside an occupied slot leave
// both sides alone, although 2 would fit. A stack of 15 with a limit of 10 fills an empty slot
// with 10 and keeps 5, but is not swapped, since the target could not hold it all.
TEST_F(InventoryCore, MovesAndSwapsBetweenInventoriesNeverLoseAStack) {
    auto* stone = Item(12, "Stone", 10);
    auto* wood = Item(13, "Wood", 10);
    auto* axe = Item(3, "Axe", 1);
    const MoveCase cases[] = {
        {"added anywhere when it fits", {{stone, 5}}, {{stone, 8}, {nullptr, 0}}, -1, true, {{nullptr, 0}}, {{stone, 10}, {stone, 3}}},
        {"refused whole when it does not fit", {{stone, 5}}, {{stone, 8}, {wood, 1}}, -1, false, {{stone, 5}}, {{stone, 8}, {wood, 1}}},
        {"onto an empty slot", {{stone, 5}}, {{nullptr, 0}, {wood, 1}}, 0, true, {{nullptr, 0}}, {{stone, 5}, {wood, 1}}},
        {"swapped with an occupied slot", {{stone, 5}}, {{wood, 2}}, 0, true, {{wood, 2}}, {{stone, 5}}},
        {"an oversized stack leaves a full one", {{stone, 15}}, {{nullptr, 0}}, 0, true, {{stone, 5}}, {{stone, 10}}},
        {"an oversized stack is not swapped", {{stone, 15}}, {{axe, 1}}, 0, false, {{stone, 15}}, {{axe, 1}}},
        {"outside the target", {{stone, 5}}, {{nullptr, 0}}, 4, false, {{stone, 5}}, {{nullptr, 0}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* from = MakeInventory("From", 1, GameInventoryType::Main);
        auto* to = MakeInventory("To", 1, GameInventoryType::None);
        Fill(*from, c.source);
        Fill(*to, c.target);
        EXPECT_EQ(from->MoveItemToInventory(0, *to, c.end), c.ok);
        EXPECT_EQ(Read(*from), c.sourceAfter);
        EXPECT_EQ(Read(*to), c.targetAfter);
        // Removed at once rather than at the end of a frame, so the next case does not meet
        // inventories of the same name and kind.
        Engine::DestroyImmediate(from->gameObject());
        Engine::DestroyImmediate(to->gameObject());
    }
}

TEST_F(InventoryCore, MovingWithinOneInventorySwapsOnlySwappableItems) {
    auto* stone = Item(12, "Stone", 10);
    auto* key = Item(40, "Key", 1);
    auto* inventory = MakeInventory("Bag", 3);
    Fill(*inventory, {{stone, 4}, {nullptr, 0}, {key, 1}});
    EXPECT_TRUE(inventory->MoveItem(0, 1));
    EXPECT_EQ(Read(*inventory), (Slots{{nullptr, 0}, {stone, 4}, {key, 1}}));
    EXPECT_TRUE(inventory->MoveItem(1, 2));
    EXPECT_EQ(Read(*inventory), (Slots{{nullptr, 0}, {key, 1}, {stone, 4}}));
    // The key sits in slot 1 after the swap before, so this move starts from an item that may no
    // longer be swapped.
    Setup(key).CanSwapObject = false;
    EXPECT_FALSE(inventory->MoveItem(1, 2));
    Engine::LogCapture capture;
    EXPECT_FALSE(inventory->MoveItem(0, 1));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Stockroom : you're trying to move an empty slot."));
}

// Stacks are emptied from the first slot on: taking 4 from 5 and 1 leaves 1 and 1, and taking 6
// empties both. Asking for 7 returns false but still takes the 6 that were there.
TEST_F(InventoryCore, RemovingByIdWalksTheStacksInOrder) {
    auto* stone = Item(12, "Stone", 10);
    auto* wood = Item(13, "Wood", 10);
    auto* inventory = MakeInventory("Bag", 3);

    Fill(*inventory, {{stone, 5}, {wood, 2}, {stone, 1}});
    EXPECT_TRUE(inventory->RemoveItemByID(12, 6));
    EXPECT_EQ(Read(*inventory), (Slots{{nullptr, 0}, {wood, 2}, {nullptr, 0}}));

    Fill(*inventory, {{stone, 5}, {wood, 2}, {stone, 1}});
    EXPECT_FALSE(inventory->RemoveItemByID(12, 7));  // what there was is gone
    EXPECT_EQ(inventory->GetQuantity(12), 0);

    Fill(*inventory, {{stone, 5}, {wood, 2}, {stone, 1}});
    EXPECT_TRUE(inventory->RemoveItemByID(12, 4));
    EXPECT_EQ(Read(*inventory), (Slots{{stone, 1}, {wood, 2}, {stone, 1}}));

    Engine::LogCapture capture;
    EXPECT_FALSE(inventory->RemoveItemByID(12, 0));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                 "Stockroom : you're trying to remove an incorrect quantity (0) from your inventory."));
    EXPECT_FALSE(inventory->RemoveItemByID(-1, 2));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                 "Stockroom : you're trying to remove an item but itemID hasn't been specified."));
    // Neither refused call took anything: the 1 + 1 stones of the last removal are still there.
    EXPECT_EQ(inventory->GetQuantity(12), 2);
}

// The return value says whether the use was handled, not whether something was eaten. An item that
// agrees costs its ConsumeQuantity, so 5 becomes 3; one that refuses costs nothing, and the call
// still returns true.
TEST_F(InventoryCore, UsingConsumesOnlyWhatTheItemAgreedTo) {
    auto* fruit = Item(60, "Fruit", 10);
    Setup(fruit).Usable = true;
    Setup(fruit).ConsumeQuantity = 2;
    auto* inventory = MakeInventory("Bag", 2);
    Fill(*inventory, {{fruit, 5}, {nullptr, 0}});
    EventLog log;
    EXPECT_TRUE(inventory->UseItem(inventory->Content[0], 0, nullptr));
    EXPECT_EQ(inventory->Content[0].Quantity, 3);
    EXPECT_EQ(log.Count(CvnInventoryEventType::ItemUsed), 1);

    fruit->useResult = false;
    EXPECT_TRUE(inventory->UseItem(60));  // a refusal still counts as handled
    EXPECT_EQ(inventory->Content[0].Quantity, 3);

    // Using an empty slot fails and sends an error event.
    EXPECT_FALSE(inventory->UseItem(inventory->Content[1], 1, nullptr));
    EXPECT_EQ(log.Count(CvnInventoryEventType::Error), 1);
    Setup(fruit).Usable = false;
    EXPECT_FALSE(inventory->UseItem(60));
}

// All 12 stones go into a single picker that carries the quantity. The inventory stands at (1, 2,
// 3) facing +X, so two units ahead is (3, 2, 3).
TEST_F(InventoryCore, DroppingAStackMakesOnePickerTwoUnitsAhead) {
    auto* stone = Item(12, "Stone", 64);
    auto* inventory = MakeInventory("Bag", 2);
    inventory->transform().SetPosition({1.0f, 2.0f, 3.0f});
    inventory->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing +X
    Fill(*inventory, {{stone, 12}, {nullptr, 0}});
    inventory->DropItem(inventory->Content[0], 0, nullptr);
    EXPECT_TRUE(inventory->Content[0].IsEmpty());
    auto pickers = Engine::FindObjectsOfType<ItemPicker>();
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->Data, stone);
    EXPECT_EQ(pickers[0]->Quantity, 12);
    glm::vec3 at = pickers[0]->transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);
}

// With no picker to hold it in the world, the stack must stay in its slot, or the item would be
// lost. The warning names the item by its ID and name.
TEST_F(InventoryCore, AStackWithoutAPickerIsNotDroppedAway) {
    auto* relic = Item(70, "Relic", 1, "");
    auto* inventory = MakeInventory("Bag", 1);
    Fill(*inventory, {{relic, 1}});
    Engine::LogCapture capture;
    inventory->DropItem(inventory->Content[0], 0, nullptr);
    EXPECT_EQ(Read(*inventory), (Slots{{relic, 1}}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "70_Relic has no picker"));
}

// The only equipment slot is taken by boots that may not be swapped, so the helmet has nowhere to
// go and both inventories must stay as they were.
TEST_F(InventoryCore, EquippingIntoAFullEquipmentInventoryChangesNothing) {
    auto* helmet = Item(80, "Helmet", 1);
    auto* boots = Item(81, "Boots", 1);
    Setup(helmet).Equippable = true;
    Setup(boots).CanSwapObject = false;
    auto* bag = MakeInventory("Bag", 2, GameInventoryType::Main);
    auto* worn = MakeInventory("Worn", 1, GameInventoryType::Equipment);
    Fill(*bag, {{helmet, 1}, {nullptr, 0}});
    Fill(*worn, {{boots, 1}});
    EXPECT_FALSE(bag->EquipItem(bag->Content[0], 0, nullptr));
    EXPECT_EQ(Read(*bag), (Slots{{helmet, 1}, {nullptr, 0}}));
    EXPECT_EQ(Read(*worn), (Slots{{boots, 1}}));

    Setup(boots).CanSwapObject = true;  // now the worn boots come back to the bag
    EXPECT_TRUE(bag->EquipItem(bag->Content[0], 0, nullptr));
    EXPECT_EQ(Read(*worn), (Slots{{helmet, 1}}));
    // The boots land in slot 0, the one the helmet left.
    EXPECT_EQ(Read(*bag), (Slots{{boots, 1}, {nullptr, 0}}));
}

TEST_F(InventoryCore, TheRegistryFindsByKindAndPlayerAndForgetsDestroyedOnes) {
    auto* bag = MakeInventory("Bag", 1, GameInventoryType::Main);
    EXPECT_EQ(Inventory::FindInventory(GameInventoryType::Main, "Player1"), bag);
    EXPECT_EQ(Inventory::FindInventory(GameInventoryType::Main, "Player2"), nullptr);
    EXPECT_EQ(Inventory::FindInventory(GameInventoryType::None, "Player1"), nullptr);
    // Destroy takes effect when a frame is stepped, unlike DestroyImmediate, so the lookup is
    // repeated only after one.
    Engine::Destroy(bag->gameObject());
    Frames(1);
    EXPECT_EQ(Inventory::FindInventory(GameInventoryType::Main, "Player1"), nullptr);
}

}  // namespace
