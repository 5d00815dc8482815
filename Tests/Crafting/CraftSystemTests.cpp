// The crafting service on a small station: the recipe order and filter, a craft's
// spend-at-once and its result after the scaled wait, its refusals, where a result
// goes when the main inventory filled up meanwhile, and a craft cut short by leaving.
#include <gtest/gtest.h>

#include "Crafting/CraftingFixture.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

namespace {

using Corvane::Stockroom::InventoryItem;
using TestSupport::Slots;

// Adds two helpers to the shared crafting fixture: one turns seconds into frames, the other reads
// an inventory back from its save file once the live objects are gone.
class CraftSystemTest : public TestSupport::CraftingFixture {
protected:
    // Counts 60 frames to a second. The added half rounds to the nearest frame instead of cutting
    // off: 1.1 s is 66 frames even if the float product comes out a hair under 66.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // The record wraps saved, so loading through it fills the value returned here. A failed load
    // is reported but doesn't stop the caller, which then gets whatever saved holds; check the
    // sizes before indexing.
    Corvane::Stockroom::SerializedInventory ReadFile(const std::string& name) {
        Corvane::Stockroom::SerializedInventory saved;
        Corvane::Stockroom::SerializedInventorySaveObject record(saved);
        std::string error;
        EXPECT_EQ(Corvane::Tools::CvnSaveLoadManager::LoadObject(record, name, "Saves/", error), Corvane::Tools::CvnLoadStatus::Loaded)
            << error;
        return saved;
    }
};

TEST_F(CraftSystemTest, CraftableRecipesComeFirstInStationOrderCountingBothInventories) {
    MakePlayer(4, 2);
    // Wood for planks; the torch lacks coal; stone in the main inventory and sticks in
    // the quick bar together make the pick.
    Fill(*main, {{wood, 1}, {stone, 3}, {nullptr, 0}, {nullptr, 0}});
    Fill(*quickBar, {{stick, 1}, {stick, 1}});
    const auto models = craft->GetLearnedRecipes(station);
    // Recipe 101 needs one wood and 103 needs three stones and two sticks, so both can be made;
    // 102 has its wood but no coal and drops behind them. Within each group the station's order
    // 101, 102, 103 is kept.
    EXPECT_EQ(Ids(models), (std::vector<int>{101, 103, 102}));
    const auto* torchModel = Model(models, 102);
    ASSERT_EQ(torchModel->Ingredients.size(), 2u);
    EXPECT_EQ(torchModel->Ingredients[0].AvailableQuantity(), 1);
    EXPECT_EQ(torchModel->Ingredients[1].AvailableQuantity(), 0);
    EXPECT_FALSE(torchModel->CanCraft());
    // The pick's second ingredient is the stick. Its two come from two quick-bar slots of one
    // each, so the count has to add up slots as well as inventories.
    EXPECT_EQ(Model(models, 103)->Ingredients[1].AvailableQuantity(), 2);
    EXPECT_TRUE(models[0].IsLearned);

    // The two sticks are still in the quick bar, but they make nothing without stone, so every
    // recipe falls into the same group.
    Fill(*main, {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}});
    EXPECT_EQ(Ids(craft->GetLearnedRecipes(station)), (std::vector<int>{101, 102, 103})) << "none craftable: station order";
}

// A recipe stays in the list when it uses every id given, so each further id can only shorten the
// list: wood alone leaves 101 and 102, and coal beside it leaves just 102. Order doesn't matter,
// and an id given twice, like the stone, asks for no more than one would.
TEST_F(CraftSystemTest, DroppedItemsNarrowTheListByDistinctIds) {
    MakePlayer(4, 2);
    const struct {
        const char* what;
        std::vector<std::uint16_t> ids;
        std::vector<int> recipes;
    } cases[] = {
        {"no slots", {}, {101, 102, 103}},
        {"wood", {1}, {101, 102}},
        {"wood and coal", {1, 2}, {102}},
        {"coal and wood", {2, 1}, {102}},
        {"an item no recipe uses", {10}, {}},
        {"wood and an unused item", {1, 10}, {}},
        {"the same stone in both slots", {3, 3}, {103}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ids(craft->GetRecipesWithItems(station, c.ids)), c.recipes) << c.what;
}

TEST_F(CraftSystemTest, ACraftSpendsAtOnceAndTheResultArrivesAfterItsScaledTime) {
    MakePlayer(4, 2);
    Fill(*main, {{wood, 2}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}});
    Fill(*quickBar, {{coal, 1}, {nullptr, 0}});
    const auto models = craft->GetLearnedRecipes(station);
    Engine::LogCapture log;
    // The torch takes one wood and one coal, so one of the two wood is left and the quick bar's
    // coal is gone before a single frame has run.
    ASSERT_TRUE(craft->TryCraftRecipe(*Model(models, 102)));
    EXPECT_EQ(main->GetQuantity(wood->Id), 1) << "spent at once";
    EXPECT_EQ(quickBar->GetQuantity(coal->Id), 0);
    ASSERT_EQ(craft->Pending().size(), 1u);
    // No frame has passed since the craft began, so the full 3 seconds of recipe 102 are still to
    // go.
    EXPECT_FLOAT_EQ(craft->Pending()[0].TimeLeft, 3.0f);

    Seconds(1.0f);
    // Paused for two seconds: the wait stands still.
    Engine::Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    EXPECT_EQ(main->GetQuantity(torch->Id), 0);
    // One second ran and the two paused ones counted for nothing, which leaves 2 of the 3 seconds.
    // The tolerance of 0.05 is three frames.
    EXPECT_NEAR(craft->Pending()[0].TimeLeft, 2.0f, 0.05f);
    Engine::Time::SetTimeScale(1.0f);
    // Of the 2 seconds left, 1.9 leave about a tenth, so there is no torch yet; the next 0.2 pass
    // the end and bring both torches of the recipe's amount at once.
    Seconds(1.9f);
    EXPECT_EQ(main->GetQuantity(torch->Id), 0) << "not before its time";
    Seconds(0.2f);
    EXPECT_EQ(main->GetQuantity(torch->Id), 2);
    EXPECT_TRUE(craft->Pending().empty());
    EXPECT_EQ(log.Count("Crafted a recipe!"), 1);
}

TEST_F(CraftSystemTest, RefusalsSpendNothing) {
    MakePlayer(2, 2);
    // A full main inventory: refused before anything goes.
    Fill(*main, {{wood, 5}, {stone, 9}});
    auto models = craft->GetLearnedRecipes(station);
    // There is wood enough for planks, so the refusal comes from the player's check for a free
    // main slot. Taking one wood of five would not have emptied a slot either.
    EXPECT_FALSE(craft->TryCraftRecipe(*Model(models, 101)));
    EXPECT_EQ(main->GetQuantity(wood->Id), 5);

    // A stale model: the wood went after the list was made.
    Fill(*main, {{wood, 1}, {nullptr, 0}});
    Fill(*quickBar, {{coal, 1}, {nullptr, 0}});
    models = craft->GetLearnedRecipes(station);
    ASSERT_TRUE(Model(models, 102)->CanCraft());
    // Emptying the slot directly leaves the model as it was, still claiming to be craftable. Both
    // main slots are free at this point, so the free-slot check passes and the refusal must come
    // from counting the ingredients again. The coal has to survive it: spending is all or nothing.
    main->Content[0] = {};
    Engine::LogCapture log;
    EXPECT_FALSE(craft->TryCraftRecipe(*Model(models, 102)));
    EXPECT_EQ(quickBar->GetQuantity(coal->Id), 1) << "the coal stays";
    EXPECT_TRUE(craft->Pending().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "recipe 102 (Torch) needs 1 of item 1 and the player holds 0"));
}

// Each case starts a planks craft with one main slot free, as starting requires, then swaps the
// inventories' content to set what the result of four planks meets on arrival. In the last case
// the stack of 62 takes two to reach its limit of 64 and the other two go to the quick bar.
TEST_F(CraftSystemTest, AResultThatNoLongerFitsGoesToTheQuickBarThenToAPickerAtThePlayer) {
    MakePlayer(2, 1);
    const struct {
        const char* what;
        Slots mainDuringWait, quickBarDuringWait;
        int inMain, inQuickBar, pickers;
    } cases[] = {
        {"room in the main inventory", {{wood, 1}, {nullptr, 0}}, {{nullptr, 0}}, 4, 0, 0},
        {"main full: the quick bar", {{stone, 64}, {coal, 64}}, {{nullptr, 0}}, 0, 4, 0},
        {"both full: a picker", {{stone, 64}, {coal, 64}}, {{stick, 64}}, 0, 0, 1},
        {"a part fits in a stack, the rest beside it", {{planks, 62}, {coal, 64}}, {{nullptr, 0}}, 64, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(*main, {{wood, 1}, {nullptr, 0}});
        Fill(*quickBar, {{nullptr, 0}});
        ASSERT_TRUE(craft->TryCraftRecipe(*Model(craft->GetLearnedRecipes(station), 101)));
        Fill(*main, c.mainDuringWait);
        Fill(*quickBar, c.quickBarDuringWait);
        // Pickers are counted as a difference because one dropped in an earlier case may still lie
        // in the scene when the next case runs.
        const int pickersBefore = static_cast<int>(runtime->FindObjectsOfType<Corvane::Stockroom::ItemPicker>().size());
        // Planks take one second, so this ends just after the delivery.
        Seconds(1.1f);
        EXPECT_EQ(main->GetQuantity(planks->Id), c.inMain);
        EXPECT_EQ(quickBar->GetQuantity(planks->Id), c.inQuickBar);
        EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<Corvane::Stockroom::ItemPicker>().size()) - pickersBefore, c.pickers);
    }
}

TEST_F(CraftSystemTest, ACraftCutShortByLeavingLandsInTheInventoryFile) {
    MakePlayer(3, 2);
    Fill(*main, {{stone, 3}, {nullptr, 0}, {nullptr, 0}});
    Fill(*quickBar, {{stick, 2}, {nullptr, 0}});
    ASSERT_TRUE(craft->TryCraftRecipe(*Model(craft->GetLearnedRecipes(station), 103)));
    // A quarter of the pick's two seconds: the craft is still pending when the scene goes.
    Seconds(0.5f);
    // The scene goes (the player first, then the crafting service), as a scene load does.
    runtime->RegisterScene(9, "Empty", [] {});
    runtime->LoadSceneNow(9);
    // The player and its inventories went with the scene, so the outcome is read from the file.
    // All three stones were spent, which left the first slot empty for the pick; three entries
    // match the three main slots.
    const auto saved = ReadFile("MainInventory_Player1.inventory");
    ASSERT_EQ(saved.ContentType.size(), 3u);
    EXPECT_EQ(saved.ContentType[0], std::optional<std::string>("12_Pick"));
    EXPECT_EQ(saved.ContentQuantity[0], 1);
    EXPECT_EQ(ReadFile("QuickBarInventory_Player1.inventory").ContentQuantity[0], 0) << "the sticks were spent";
}

TEST_F(CraftSystemTest, CompletingPendingCraftsDeliversEveryOneAtOnce) {
    MakePlayer(4, 2);
    Fill(*main, {{wood, 2}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}});
    Fill(*quickBar, {{coal, 1}, {nullptr, 0}});
    int completed = 0;
    auto sub = craft->OnCraftCompleted().Subscribe([&](const auto&) { ++completed; });
    // The torch takes the coal and one wood, leaving exactly the one wood the planks need, so both
    // crafts are pending together with different waits.
    ASSERT_TRUE(craft->TryCraftRecipe(*Model(craft->GetLearnedRecipes(station), 102)));
    ASSERT_TRUE(craft->TryCraftRecipe(*Model(craft->GetLearnedRecipes(station), 101)));
    craft->CompletePendingCrafts();
    EXPECT_TRUE(craft->Pending().empty());
    EXPECT_EQ(main->GetQuantity(torch->Id), 2);
    EXPECT_EQ(main->GetQuantity(planks->Id), 4);
    EXPECT_EQ(completed, 2);
    // Longer than the torch's three seconds, so a timer left running after the early delivery
    // would show up as a second pair of torches.
    Seconds(4.0f);
    EXPECT_EQ(main->GetQuantity(torch->Id), 2) << "delivered once";
}

}  // namespace
