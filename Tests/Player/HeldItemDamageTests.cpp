// The item in hand sets the dig and attack damage: the shipped tools on the shipped
// blocks, bare hands, and the dig time that follows from the damage.
#include <gtest/gtest.h>

#include <cmath>

#include "Inventory/PlayerInventoryRig.h"
#include "Modules/Inventory/CvnInventoryEvent.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ToolItemData.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Player/CreativePlayerStatsController.h"
#include "Scripts/Player/SurvivalPlayerStatsController.h"

namespace {

using Corvane::Stockroom::CvnInventoryEvent;
using Corvane::Stockroom::CvnInventoryEventType;
using Corvane::Stockroom::InventoryItem;
using Tolvarin::Core::Items::BlockData;
using Tolvarin::Core::Items::ItemData;

class HeldItemDamageTest : public TestSupport::RuntimeFixture {
protected:
    const ItemData* Item(const std::string& path) { return assets->Load<ItemData>(path); }

    // Holds the item (null: an empty hand) in the selected first quick-bar slot.
    void Hold(TestSupport::PlayerInventoryRig& rig, const ItemData* item) {
        rig.quickBar->EmptyInventory();
        if (item) rig.quickBar->AddItemAt(InventoryItem(item, 1), 1, 0);
        CvnInventoryEvent::Trigger(CvnInventoryEventType::Select, nullptr, rig.quickBar->InventoryType, {}, 0, 0, "Player1");
    }
};

// The dig time of an occupant of health H at damage d, the first hit landing at once.
float DigSeconds(int health, int damage) {
    return 0.56f * static_cast<float>(std::ceil(static_cast<float>(health) / static_cast<float>(damage)) - 1.0f);
}

TEST_F(HeldItemDamageTest, TheRightToolDigsItsBlocksFaster) {
    TestSupport::PlayerInventoryRig rig(30, 6);
    auto* stats = rig.player->AddComponent<Tolvarin::Player::SurvivalPlayerStatsController>();
    struct Case {
        const char* tool;  // null: bare hands
        const char* block;
        int damage;
        float seconds;
    };
    const Case cases[] = {
        {nullptr, "Items/Blocks/Log.json", 1, 3.92f},
        {"Items/Tools/Axe.json", "Items/Blocks/Log.json", 4, 0.56f},
        {"Items/Tools/Pickaxe.json", "Items/Blocks/Log.json", 1, 3.92f},
        {"Items/Tools/Pickaxe.json", "Items/Blocks/Stone.json", 4, DigSeconds(Item("Items/Blocks/Stone.json")->TotalHealth, 4)},
        {"Items/Tools/Axe.json", "Items/Blocks/Stone.json", 1, DigSeconds(Item("Items/Blocks/Stone.json")->TotalHealth, 1)},
        {"Items/Tools/Shovel.json", "Items/Blocks/Dirt.json", 4, DigSeconds(Item("Items/Blocks/Dirt.json")->TotalHealth, 4)},
        {"Items/Tools/Shovel.json", "Items/Blocks/Sand.json", 4, DigSeconds(Item("Items/Blocks/Sand.json")->TotalHealth, 4)},
        // A block in hand digs like a bare hand.
        {"Items/Blocks/Dirt.json", "Items/Blocks/Log.json", 1, 3.92f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool ? c.tool : "bare hands") + " on " + c.block);
        Hold(rig, c.tool ? Item(c.tool) : nullptr);
        const auto* block = dynamic_cast<const BlockData*>(Item(c.block));
        ASSERT_NE(block, nullptr);
        Tolvarin::Core::Worlds::BlockModel model(block, {0, 0, 0}, Tolvarin::Core::Utils::GridOrientationType::Forward);
        EXPECT_EQ(stats->GetDigDamage(&model), c.damage);
        EXPECT_NEAR(DigSeconds(block->TotalHealth, stats->GetDigDamage(&model)), c.seconds, 1e-4f);
    }
}

TEST_F(HeldItemDamageTest, AttacksHitWithTheHeldItemInSurvivalOnly) {
    TestSupport::PlayerInventoryRig rig(30, 6);
    auto* survival = rig.player->AddComponent<Tolvarin::Player::SurvivalPlayerStatsController>();
    auto* creative = rig.player->AddComponent<Tolvarin::Player::CreativePlayerStatsController>();
    const ItemData* sword = Item("Items/Tools/Sword.json");
    ASSERT_NE(sword, nullptr);
    EXPECT_GT(sword->AttackDamage, 1);
    Hold(rig, nullptr);
    EXPECT_EQ(survival->GetAttackDamage(), 1.0f);
    Hold(rig, sword);
    EXPECT_EQ(survival->GetAttackDamage(), static_cast<float>(sword->AttackDamage));
    EXPECT_EQ(creative->GetAttackDamage(), 1.0f);
    // Selecting an empty slot is bare hands again.
    CvnInventoryEvent::Trigger(CvnInventoryEventType::Select, nullptr, rig.quickBar->InventoryType, {}, 0, 3, "Player1");
    EXPECT_EQ(survival->GetAttackDamage(), 1.0f);
}

}  // namespace
