// The travel screen in scene 1 opened at a stand-in boat: the islands by boat level,
// selection and confirm, the upgrade view and its refusal, one trip per opening, the
// tutorial's closed map, and "travel" in the snapshot.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITestDriver.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Game/UI/Travel/BoatUpgradeUI.h"
#include "Scripts/Game/UI/Travel/TravelMapIconUI.h"
#include "Scripts/Game/UI/Travel/TravelMapUI.h"
#include "Scripts/Game/UI/Travel/TravelUI.h"
#include "Scripts/Game/UI/Travel/WarpTextExample.h"

namespace {

using Engine::UITestDriver;
using Tolvarin::Game::GameHub;
using Tolvarin::Game::TravelMapIconUI;
using namespace Tolvarin::Game::UI;

// A boat with no world object behind it. Its status is the level the map discovers islands by, and
// the tests change its public fields directly to set up a case.
class StandInBoat : public Tolvarin::Core::Things::IUpgradable {
public:
    const Tolvarin::Core::Items::ThingItemData* data = nullptr;
    std::uint8_t status = 1;
    bool interactable = true;
    const Tolvarin::Core::Items::ThingItemData* Data() const override { return data; }
    std::uint8_t Status() const override { return status; }
    bool CanInteract() override { return interactable; }
    // Status 3 is the top: from 1, two upgrades succeed (2, then 3), and a third returns false and
    // leaves the status alone.
    bool CanUpgrade() const override { return status < 3; }
    bool Upgrade() override {
        if (!CanUpgrade()) return false;
        ++status;
        return true;
    }
};

class TravelScreen : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Storage is reset before and after each test, so neither an earlier save nor this test's
        // own inventory changes reach another test.
        Corvane::Tools::CvnStorageInitializer::Reset();
        boat.data = assets->Load<Tolvarin::Core::Items::ThingItemData>("Items/Things/Boat.json");
    }
    void TearDown() override {
        // Ends the subscription before the base fixture tears the runtime down; its callback
        // writes to this fixture's trips.
        travelled.Reset();
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Loads scene 0 first and gives it a frame, then loads the wanted scene, and looks up the
    // screen and the events once that scene has run three frames. Call it before Open or Icon,
    // which use the pointers it fills.
    void Boot(int scene) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(scene);
        Frames(3);
        travel = runtime->FindObjectOfType<TravelUI>();
        ASSERT_NE(travel, nullptr);
        map = travel->_travelMapUi;
        upgrade = travel->_boatUpgradeUi;
        events = GameHub::FindEvents();
        // The returned subscription is kept in a member so that it lasts for the whole test. A
        // repeated trip adds a second entry, which is how a double confirm would show.
        travelled = events->TravelEvent->Subscribe(this, [this](const std::string& island) { trips.push_back(island); });
    }
    void Open() {
        // The event carries the boat's address, so a test sets the boat's status or interactable
        // flag before calling Open.
        events->OpenTravelMapEvent->Notify(&boat);
        Frames(2);
    }
    TravelMapIconUI* Icon(const char* name) { return map->FindIcon(name); }
    // Collects a new report on every call. A result kept in a local is a snapshot and doesn't
    // follow later clicks.
    static nlohmann::json Travel() { return Engine::StateReport::Collect()["travel"]; }

    StandInBoat boat;
    TravelUI* travel = nullptr;
    TravelMapUI* map = nullptr;
    BoatUpgradeUI* upgrade = nullptr;
    Tolvarin::Core::GameEvents::AllGameEventsData* events = nullptr;
    std::vector<std::string> trips;
    Engine::Subscription travelled;
};

TEST_F(TravelScreen, TheRaftReachesTheNearIslandAndVeilsTheFarOnes) {
    Boot(1);
    Open();
    ASSERT_TRUE(map->IsShown());
    EXPECT_FALSE(upgrade->IsShown());
    ASSERT_EQ(map->Icons().size(), 4u);
    struct Row {
        const char* island;
        bool discovered, current;
    } rows[] = {{"PalmCove", true, true}, {"Driftwood", true, false}, {"Windward", false, false}, {"Emberpeak", false, false}};
    // At boat status 1 the first two islands are discovered and the boat stands at PalmCove. In
    // each row exactly one of the discovered and undiscovered looks may be active.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.island);
        TravelMapIconUI* icon = Icon(row.island);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->IsDiscoveredShown(), row.discovered);
        EXPECT_EQ(icon->_undiscoveredButton->gameObject()->activeSelf(), !row.discovered);
        EXPECT_EQ(icon->_boatIcon->gameObject()->activeSelf(), row.current);
        EXPECT_EQ(icon->_text->text().empty(), !row.discovered) << "no name for an island not yet found";
        if (row.discovered) {
            // The island the boat is at is discovered but can't be pressed, as there is nowhere to
            // sail.
            EXPECT_EQ(icon->_discoveredButton->interactable(), !row.current);
        }
    }
    const nlohmann::json state = Travel();
    EXPECT_EQ(state["discoveryLevel"], 1);
    EXPECT_EQ(state["currentIsland"], "PalmCove");
    // Reachable means discovered and not current: PalmCove and Driftwood are discovered, and
    // PalmCove drops out.
    EXPECT_EQ(state["reachable"], nlohmann::json::array({"Driftwood"}));
    EXPECT_TRUE(state["mapOpen"].get<bool>());
    Frames(2);
    EXPECT_TRUE(Icon("Driftwood")->_warpEffect->IsWarped()) << "the name is bent along its curve";
    EXPECT_FALSE(Icon("Windward")->_warpEffect->IsWarped()) << "an empty name is left alone";
}

TEST_F(TravelScreen, SelectingTogglesAndTheCurrentIslandCannotBeChosen) {
    Boot(1);
    Open();
    EXPECT_FALSE(map->IsConfirmLive());
    // Calls the handler directly because the current island's button is not interactable. This
    // checks that the map itself refuses the choice, apart from the button's state.
    map->Icon_OnClicked(Icon("PalmCove"));
    EXPECT_EQ(map->SelectedIcon(), nullptr) << "the current island";
    ASSERT_TRUE(UITestDriver::Click("IslandDriftwood/Discovered"));
    Frames(1);
    EXPECT_EQ(map->SelectedIcon(), Icon("Driftwood"));
    EXPECT_TRUE(map->IsConfirmLive());
    EXPECT_TRUE(Icon("Driftwood")->IsSelectedShown());
    EXPECT_EQ(Travel()["selected"], "Driftwood");
    // The same click as before: pressing the selected island a second time takes the selection
    // away, and confirm goes with it.
    ASSERT_TRUE(UITestDriver::Click("IslandDriftwood/Discovered"));
    Frames(1);
    EXPECT_EQ(map->SelectedIcon(), nullptr);
    EXPECT_FALSE(map->IsConfirmLive());
}

TEST_F(TravelScreen, ConfirmSailsOncePerOpening) {
    Boot(1);
    Open();
    map->TravelToSelectedIsland();
    EXPECT_TRUE(trips.empty()) << "nothing selected";
    ASSERT_TRUE(UITestDriver::Click("IslandDriftwood/Discovered"));
    Frames(1);
    // Two calls with no frame between them, so the second has to be refused by state set during
    // the first, not by a later update.
    map->TravelToSelectedIsland();
    map->TravelToSelectedIsland();
    EXPECT_EQ(trips, std::vector<std::string>{"Driftwood"});
    EXPECT_TRUE(Travel()["travelRequested"].get<bool>());
}

TEST_F(TravelScreen, AnUpgradeOnTheMapDiscoversAtOnceAndClearsTheSelection) {
    Boot(1);
    Open();
    ASSERT_TRUE(UITestDriver::Click("IslandDriftwood/Discovered"));
    Frames(1);
    // Driftwood is still selected when the upgrade view opens. That selection is what the checks
    // after the upgrade expect to be cleared.
    ASSERT_TRUE(UITestDriver::Click("IslandWindward/Undiscovered"));
    Frames(1);
    ASSERT_TRUE(upgrade->IsShown()) << "a veiled island opens the boat's upgrade";
    ASSERT_NE(upgrade->Model(), nullptr);
    EXPECT_FALSE(upgrade->IsUpgradeLive()) << "nothing gathered yet";
    // Bypasses the button's live state, so the upgrade itself has to refuse when the cost isn't
    // held; the boat stays at 1.
    upgrade->PressUpgrade();
    EXPECT_EQ(boat.status, 1);

    // Gather the raft's cost (and more logs than it needs: the row stops at the cost).
    Tolvarin::Core::Players::IDudePlayer* player = runtime->FindObjectOfType<Tolvarin::Game::Modes::SurvivalGameController>()->Dude();
    std::vector<int> costIds;
    for (const auto& item : upgrade->Model()->Items) {
        // The ids are copied because they are needed after the upgrade has closed the view the
        // model came from.
        costIds.push_back(item.ItemData->Id);
        // Holding three more than the cost makes spending measurable: for a cost of 5 the player
        // holds 8 and keeps 3.
        ASSERT_TRUE(player->TryAddItemToMainInventory(const_cast<Tolvarin::Core::Items::ItemData*>(item.ItemData), item.TotalQuantity + 3));
    }
    ASSERT_TRUE(UITestDriver::Click("UpgradeClose"));
    Frames(1);
    EXPECT_FALSE(upgrade->IsShown());
    // The view has to be closed and opened again here, since the items were added while it was
    // showing its old counts.
    ASSERT_TRUE(UITestDriver::Click("TravelUpgrade"));
    Frames(1);
    ASSERT_TRUE(upgrade->IsUpgradeLive()) << "the view counts what is held when it opens";
    const nlohmann::json state = Travel();
    for (const auto& item : state["upgradeCost"]) EXPECT_EQ(item["held"].get<int>() - 3, item["needed"].get<int>());
    ASSERT_TRUE(UITestDriver::Click("UpgradeButton"));
    Frames(1);
    // Status 2 uncovers Windward and still leaves Emberpeak veiled, so one upgrade moves discovery
    // on by one step.
    EXPECT_EQ(boat.status, 2);
    EXPECT_FALSE(upgrade->IsShown());
    EXPECT_TRUE(Icon("Windward")->IsDiscoveredShown()) << "without reopening the map";
    EXPECT_FALSE(Icon("Emberpeak")->IsDiscoveredShown());
    EXPECT_EQ(map->SelectedIcon(), nullptr);
    EXPECT_FALSE(Icon("Driftwood")->IsSelectedShown());
    EXPECT_FALSE(map->IsConfirmLive()) << "confirm follows the cleared selection";
    for (int id : costIds) EXPECT_EQ(player->FindItemQuantity(id), 3) << "the cost was spent, the rest kept";
}

TEST_F(TravelScreen, ABoatThatCannotSailOpensOnlyItsUpgrade) {
    Boot(1);
    // Set before the opening event: CanInteract is what separates this case from an ordinary
    // opening, as the status is still 1.
    boat.interactable = false;
    Open();
    EXPECT_FALSE(map->IsShown());
    EXPECT_TRUE(upgrade->IsShown());
}

TEST_F(TravelScreen, TheTutorialHasNoMapAndClosingStillWorks) {
    Boot(3);
    boat.status = 0;
    Open();
    EXPECT_FALSE(travel->IsShown());
    auto* router = runtime->FindObjectOfType<Tolvarin::Game::GameStateSystem>();
    ASSERT_NE(router, nullptr);
    // Closing is requested although the travel screen never opened, so the close path has to cope
    // with a screen that is already hidden.
    router->CloseUI();
    Frames(2);
    EXPECT_FALSE(travel->IsShown());
}

TEST_F(TravelScreen, ClosingTheUIHidesTheMap) {
    Boot(1);
    Open();
    ASSERT_TRUE(UITestDriver::Click("TravelClose"));
    Frames(2);
    // The widget and the state report are checked separately, so a hidden screen that is still
    // reported as open would fail.
    EXPECT_FALSE(travel->IsShown());
    EXPECT_FALSE(Travel()["mapOpen"].get<bool>());
}

}  // namespace
