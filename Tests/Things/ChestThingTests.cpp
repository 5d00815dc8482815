// Chests and special chests made from their templates under a booted hub: the
// contents text in and out, the stacks dropped one above the other when a chest
// breaks, the special chest's tier, pack and key price, and its unlock with keys.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Packs/AllPacksData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Things/Chests/ChestLid.h"
#include "Scripts/Game/Things/Chests/ChestThing.h"
#include "Scripts/Game/Things/Chests/SpecialChestThing.h"
#include "Scripts/Game/Things/Chests/SpecialChestVisual.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Core::Things::ChestModel;
using Tolvarin::Game::GameHub;
using Tolvarin::Game::Things::ChestThing;
using Tolvarin::Game::Things::SpecialChestThing;
using Tolvarin::Game::Things::SpecialChestVisual;

constexpr int Planks = 9, Stone = 3, ChestId = 303, SpecialChestId = 304;

// Boots scene 0 alone, which is enough to bring up the hub with its items, packs, events and
// account; the chests are made by hand without a world. Both event lists store the models in the
// order they were raised.
class ChestThingTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        ASSERT_NE(GameHub::One(), nullptr);
        // The events are reached through the hub, so subscribing has to wait until the scene is
        // loaded and has run a frame.
        auto* events = GameHub::FindEvents();
        opened = events->OpenChestEvent->Subscribe(this, [this](ChestModel* const& m) { openedModels.push_back(m); });
        unlock = events->SpecialChestUnlockEvent->Subscribe(this, [this](ChestModel* const& m) { unlockModels.push_back(m); });
    }
    void TearDown() override {
        // The subscriptions are released while the hub that owns the events still exists. The
        // runtime then goes before the base class closes the services it uses; the base class
        // resetting it again does nothing.
        opened.Reset();
        unlock.Reset();
        runtime.reset();
        RuntimeFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Returns the hub's own item, so tests can compare a slot's item by pointer.
    static const Tolvarin::Core::Items::ItemData* Item(int id) { return GameHub::One()->FindItemById(id); }
    template <class Kind>
    Kind* Make(const char* templateName, int id, std::uint8_t status, const std::string& text, glm::vec3 at = {4, 12, -3}) {
        Engine::GameObject* go = Engine::Prefabs::Instantiate(templateName);
        EXPECT_NE(go, nullptr);
        go->transform().SetPosition(at);
        auto* thing = go->GetComponent<Kind>();
        Tolvarin::Core::Items::ThingItemData* data = nullptr;
        GameHub::One()->TryFindThingById(static_cast<std::uint16_t>(id), data);
        // The item data goes in before Init, which turns the status byte and the saved text into
        // the model; keep this order. For a special chest the status is its tier.
        thing->_data = data;
        thing->Init(status, text);
        return thing;
    }
    Tolvarin::Core::Accounts::AccountSystem& Account() { return *GameHub::One()->Account(); }

    std::vector<ChestModel*> openedModels, unlockModels;
    Engine::Subscription opened, unlock;
    Engine::LogCapture log;
};

TEST_F(ChestThingTest, AChestReadsItsTextAndSavesWhatItHolds) {
    // By slot: 0 holds 12 planks, 2 holds 5 stone, 4 has an unknown id and 5 an unreadable
    // quantity. The text ends early, and the remaining slots up to 20 are empty.
    ChestThing* chest = Make<ChestThing>("Chest", ChestId, 0, "9:12;;3:5;;88:1;7:x;");
    ChestModel* model = chest->Model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->StoredItems.size(), 20u);
    EXPECT_EQ(model->StoredItems[0].Item, Item(Planks));
    EXPECT_EQ(model->StoredItems[0].Quantity, 12);
    EXPECT_EQ(model->StoredItems[2].Quantity, 5);
    EXPECT_TRUE(model->StoredItems[4].IsEmpty()) << "an unknown id is an empty slot, not the default block";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "unknown items"));
    EXPECT_EQ(model->PackIndex, 0);
    EXPECT_FALSE(model->Description.empty());

    model->StoredItems[2].Empty();
    model->StoredItems[19] = {Item(Stone), 64};
    // Twenty entries again: slot 0, eighteen empty ones, slot 19. The unknown and the unreadable
    // entry are not written back, so loading and saving drops them.
    EXPECT_EQ(chest->GetAdditionalData(), "9:12;" + std::string(18, ';') + "3:64;");

    // One interaction both raises the open event with the chest's own model and sets the lid's
    // animator flag.
    chest->TriggerInteract();
    ASSERT_EQ(openedModels.size(), 1u);
    EXPECT_EQ(openedModels[0], model);
    auto* animator = chest->gameObject()->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("isOpened"));
    // Half a second of frames, as the lid turns over time and not at once.
    Frames(30);
    EXPECT_GT(chest->gameObject()->GetComponent<Tolvarin::Game::Things::ChestLid>()->Angle(), 90.0f) << "the lid swung open";
    // Closing starts at the model, as a screen would do it, and has to find its way back to the
    // animator.
    model->Close();
    EXPECT_FALSE(animator->GetBool("isOpened"));

    EXPECT_EQ(Make<ChestThing>("Chest", ChestId, 0, "")->GetAdditionalData(), std::string(20, ';'));
}

TEST_F(ChestThingTest, ABrokenChestDropsItsStacksOneAboveTheOther) {
    // Ten separators come before "3:5", which puts the stone in slot 10.
    ChestThing* chest = Make<ChestThing>("Chest", ChestId, 0, "9:12;;;;;;;;;;3:5;");
    // Taken before the break, while the chest's visual is certain to exist; the drop heights are
    // measured from it.
    const glm::vec3 base = chest->Visual()->Transform()->position();
    chest->DestroyItem();
    // Read where they start, before their floating moves them.
    auto pickers = runtime->FindObjectsOfType<Tolvarin::Core::Inventory::BaseItemPicker>();
    ASSERT_EQ(pickers.size(), 2u);
    std::vector<float> heights;
    for (auto* p : pickers) heights.push_back(p->transform().position().y - base.y);
    // The search promises no order, so the heights are sorted before they are matched to slots.
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights[0], 0.0f, 1e-4f);
    EXPECT_NEAR(heights[1], 2.0f, 1e-4f) << "slot 10 drops 10 x 0.2 above slot 0";
    // The chest object is checked only after a step, which gives its removal time to take effect.
    Frames(1);
    EXPECT_EQ(runtime->FindObjectsOfType<ChestThing>().size(), 0u);
}

TEST_F(ChestThingTest, ASpecialChestRollsItsTiersPackAndOpensOnceWithKeys) {
    const auto* packs = GameHub::One()->AllPacksData;
    ASSERT_NE(packs, nullptr);
    // Status 1 is the tier, and it picks both the pack and the look at index 1. The text is empty
    // because the contents come from the pack.
    SpecialChestThing* chest = Make<SpecialChestThing>("SpecialChest", SpecialChestId, 1, "");
    ASSERT_NE(chest->Model(), nullptr);
    EXPECT_EQ(chest->Pack(), &packs->Items[1]);
    // A special chest has 8 slots, against 20 in an ordinary one.
    EXPECT_EQ(chest->Model()->StoredItems.size(), 8u);
    EXPECT_FALSE(chest->Model()->StoredItems[0].IsEmpty()) << "the rare pack always gives its first entry";
    EXPECT_EQ(chest->gameObject()->GetComponent<SpecialChestVisual>()->SelectedIndex(), 1);
    EXPECT_EQ(chest->GetAdditionalData(), "") << "never saved";

    // One key when two are needed: nothing taken, the key popup asked for.
    Account().GiveKeys(1);
    EXPECT_NE(chest->GetInteractText().find("x2<sprite=0>"), std::string::npos) << chest->GetInteractText();
    // With too few keys the interaction takes the other path: the unlock event is raised with the
    // model, and the open event is not.
    chest->TriggerInteract();
    EXPECT_EQ(Account().Keys(), 1);
    EXPECT_FALSE(chest->IsUnlocked());
    ASSERT_EQ(unlockModels.size(), 1u);
    EXPECT_EQ(unlockModels[0]->PackIndex, 1);
    EXPECT_TRUE(openedModels.empty());

    // Three keys: two are taken, it opens (and glows), and stays open for free.
    Account().GiveKeys(2);
    chest->TriggerInteract();
    // 1 + 2 = 3 keys, less the price of 2, leaves 1.
    EXPECT_EQ(Account().Keys(), 1);
    EXPECT_TRUE(chest->IsUnlocked());
    EXPECT_FALSE(openedModels.empty());
    EXPECT_TRUE(chest->Model()->PlayOpening);
    EXPECT_TRUE(chest->gameObject()->GetComponent<SpecialChestVisual>()->IsLit());
    chest->TriggerInteract();
    EXPECT_EQ(Account().Keys(), 1) << "opened once, with no keys after that";
    // Once the chest is unlocked the key price disappears from the prompt as well.
    EXPECT_EQ(chest->GetInteractText().find("<sprite=0>"), std::string::npos);
}

// The tier comes from the world as a byte: one past the packs finds the first pack
// and the first chest look.
TEST_F(ChestThingTest, ATierBeyondThePacksFallsBackToTheFirst) {
    // 200 and 255 would turn negative in a signed byte, so they also show that the tier is not
    // misread as an index below zero.
    for (std::uint8_t status : {3, 200, 255}) {
        SpecialChestThing* chest = Make<SpecialChestThing>("SpecialChest", SpecialChestId, status, "");
        // The cast makes a failure print the tier as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(chest->Pack(), &GameHub::One()->AllPacksData->Items[0]) << int(status);
        EXPECT_EQ(chest->gameObject()->GetComponent<SpecialChestVisual>()->SelectedIndex(), 0);
    }
}

}  // namespace
