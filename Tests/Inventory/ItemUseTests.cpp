// What using each kind of item does to the player, directly and from a quick-bar slot.
#include <gtest/gtest.h>

#include "Inventory/InventoryFixture.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/FoodItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Items/ToolItemData.h"

using Tolvarin::Core::Items::BlockData;
using Tolvarin::Core::Items::FoodItemData;
using Tolvarin::Core::Items::ThingItemData;
using Tolvarin::Core::Items::ToolItemData;

namespace {

class ItemUse : public TestSupport::InventoryFixture {};

// Each row runs one item against its own fake player. The apple comes last and on its own, because
// its effect shows up as stat bonuses and an event instead of placements.
TEST_F(ItemUse, EachKindActsOnThePlayer) {
    BlockData stone;
    ToolItemData shovel, stick;
    // Only the shovel is given a block. The stick keeps PlaceBlock as constructed, so it stands
    // for a tool with nothing to place.
    shovel.PlaceBlock = &stone;
    ThingItemData chest;
    FoodItemData apple;
    apple.Id = 250;
    apple.Bonuses = {{Tolvarin::Core::Players::Stats::PlayerStatType::Health, 25},
                     {Tolvarin::Core::Players::Stats::PlayerStatType::Stamina, 10}};
    // Eating is announced on an event held by a shared asset, so the test has to subscribe before
    // apple.TryUse runs.
    auto* events = assets->Load<Tolvarin::Core::GameEvents::AllGameEventsData>(
        Tolvarin::Core::GameEvents::AllGameEventsData::AssetPath);
    ASSERT_NE(events, nullptr);
    std::vector<int> eaten;
    auto sub = events->UseItemEvent->Subscribe(this, [&](const int& id) { eaten.push_back(id); });

    // placeResult is the answer the player gives to a placement, and used is what TryUse must
    // return. The stick row needs both: the player would accept, yet TryUse is false because
    // nothing is offered.
    struct Case {
        const char* name;
        const Tolvarin::Core::Items::ItemData* item;
        bool placeResult;
        bool used;
        std::vector<const BlockData*> blocks;
        int things;
    };
    const Case cases[] = {
        {"a block is placed", &stone, true, true, {&stone}, 0},
        {"a refused block", &stone, false, false, {}, 0},
        {"a tool places its block", &shovel, true, true, {&stone}, 0},
        {"a tool without a block", &stick, true, false, {}, 0},
        {"a thing is placed", &chest, true, true, {}, 1},
        {"a refused thing", &chest, false, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each row keeps placements from adding up. With a shared one, the stone
        // from the first row would still be listed in the refused row.
        TestSupport::FakeOwner player;
        player.placeResult = c.placeResult;
        EXPECT_EQ(c.item->TryUse(&player), c.used);
        EXPECT_EQ(player.placedBlocks, c.blocks);
        EXPECT_EQ(static_cast<int>(player.placedThings.size()), c.things);
        EXPECT_FALSE(c.item->TryUse(nullptr)) << "no player, no use";
    }

    TestSupport::FakeOwner player;
    EXPECT_TRUE(apple.TryUse(&player));
    // Bonuses arrive as pairs of stat number and amount in the order of the Bonuses list: Health
    // 25 becomes {0, 25} and Stamina 10 becomes {1, 10}.
    EXPECT_EQ(player.bonuses, (std::vector<std::pair<int, int>>{{0, 25}, {1, 10}}));
    // Exactly one id also proves that none of the block, tool and thing uses above raised the
    // event.
    EXPECT_EQ(eaten, std::vector<int>{250});
}

TEST_F(ItemUse, TheQuickBarSpendsAUsedBlockAndKeepsARefusedOne) {
    auto* dirt = Item(2, "Dirt", 10);
    Setup(dirt).Usable = true;
    BlockData block;
    block.Id = 3;
    block.Name = "Sand";
    // The block borrows the setup that was just made Usable but has its own id, so GetQuantity(3)
    // counts only this block.
    block.Setup = dirt->Setup;
    auto* bar = MakeInventory<Tolvarin::DudeInventory::QuickBarInventory>("QuickBarInventory", 3);
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "placed" : "refused");
        // Filling again puts the slot back to 5. Otherwise the refused pass would start from the 4
        // left by the accepted one.
        Fill(*bar, {{&block, 5}});
        owner.placeResult = accepted;
        Corvane::Stockroom::InventoryItem selected;
        ASSERT_TRUE(bar->TryGetSelectedItem(selected));
        // The return value cannot tell spent from refused, so the quantity has to: 5 becomes 4
        // when placed and stays 5 when refused.
        EXPECT_TRUE(bar->TrySpendSelectedItem(selected)) << "a refused use still counts as handled";
        EXPECT_EQ(bar->GetQuantity(3), accepted ? 4 : 5);
    }
}

}  // namespace
