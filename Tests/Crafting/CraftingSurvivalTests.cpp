// Scene 1's crafting service: a craft whose wait has not ended when the player goes
// back to the menu (or quick-saves) is in the saved inventory, not lost.
#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Input/InputTestSupport.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Modules/Inventory/SerializedInventory.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Crafting/RecipeData.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Player/Dude.h"

namespace {

using Tolvarin::Game::Modes::SurvivalGameController;

// Starts a planks craft from a single log in scene 1, triggers a save while the craft still waits,
// and reads the main inventory's save record back to see that the result is in it. SetUp loads the
// scenes and empties both inventories, StartPlanks leaves one craft pending, and SavedPlanks
// counts the stored planks. The storage is reset before the scenes load and again after teardown,
// so no record passes from one test to the next.
class CraftingSurvivalScene : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(3);
        controller = runtime->FindObjectOfType<SurvivalGameController>();
        dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        ASSERT_TRUE(controller && dude && controller->CraftSystem());
        // Both inventories start empty, so slot 0 is free for the log and planks found later can
        // only come from the craft.
        dude->_inventory->MainInventory()->EmptyInventory();
        dude->_inventory->QuickBarInventory()->EmptyInventory();
    }
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Returns -1 when the record can't be loaded, which keeps a missing save apart from a saved
    // inventory holding 0 planks.
    int SavedPlanks() {
        Corvane::Stockroom::SerializedInventory saved;
        Corvane::Stockroom::SerializedInventorySaveObject record(saved);
        std::string error;
        if (Corvane::Tools::CvnSaveLoadManager::LoadObject(record, "MainInventory_Player1.inventory", "Saves/", error) !=
            Corvane::Tools::CvnLoadStatus::Loaded)
            return -1;
        int planks = 0;
        for (std::size_t i = 0; i < saved.ContentType.size(); ++i)
            if (saved.ContentType[i] == std::optional<std::string>("9_Planks")) planks += saved.ContentQuantity[i];
        return planks;
    }
    void StartPlanks() {
        auto* log = Tolvarin::Game::GameHub::One()->FindItemById(8);
        dude->_inventory->QuickBarInventory()->AddItemAt(Corvane::Stockroom::InventoryItem(log, 1), 1, 0);
        auto* craft = controller->CraftSystem();
        const auto models = craft->GetLearnedRecipes(*craft->DefaultStation());
        ASSERT_FALSE(models.empty());
        // Pins the order of the recipes: the first one must be 101, otherwise the later count of 4
        // planks would test another craft.
        ASSERT_EQ(models.front().Data->Id, 101);
        ASSERT_TRUE(craft->TryCraftRecipe(models.front()));
        ASSERT_EQ(craft->Pending().size(), 1u);
    }
    SurvivalGameController* controller = nullptr;
    Tolvarin::Player::Dude* dude = nullptr;
};

TEST_F(CraftingSurvivalScene, LeavingBeforeTheWaitEndsSavesTheResult) {
    StartPlanks();
    // No frame runs between this call and the check, so the save has to be complete when it
    // returns.
    controller->GoToMainMenu();
    EXPECT_EQ(SavedPlanks(), 4);
    EXPECT_TRUE(controller->CraftSystem()->Pending().empty());
}

TEST_F(CraftingSurvivalScene, AQuickSaveFinishesACraftStillWaiting) {
    StartPlanks();
    // A quick save runs only after the minimum gap since the last save: wait, paused.
    const float end = Engine::Time::realtimeSinceStartup() + 3.5f;
    auto* craft = controller->CraftSystem();
    // Scale 0 holds back the craft's wait while real time, which the save gap is measured in, runs
    // on.
    Engine::Time::SetTimeScale(0.0f);
    while (Engine::Time::realtimeSinceStartup() < end) Frames(1);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(craft->Pending().size(), 1u) << "paused: still waiting";
    controller->SaveAll();
    EXPECT_TRUE(craft->Pending().empty()) << "a quick save finishes it";
    EXPECT_EQ(SavedPlanks(), 4);
}

}  // namespace
