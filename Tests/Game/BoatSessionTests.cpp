// The boat in scene 1 booted through the menu: its level follows the discovery level
// at load, it is the respawn point, each level opens its island, and a whole session
// (gather the cost, upgrade at the boat, sail) lands on the new island and stays there
// over a restart.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/UITestDriver.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Things/Upgrades/IslandDiscovery.h"
#include "Scripts/Core/Things/Upgrades/UpgradeItemSystem.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Game/Things/Upgrades/BoatThing.h"
#include "Scripts/Game/Things/Upgrades/ThingUpgradeVisual.h"
#include "Scripts/Game/UI/Travel/BoatUpgradeUI.h"
#include "Scripts/Game/UI/Travel/TravelMapIconUI.h"
#include "Scripts/Game/UI/Travel/TravelMapUI.h"
#include "Scripts/Game/UI/Travel/TravelUI.h"
#include "Scripts/Player/Dude.h"

namespace {

using Engine::UITestDriver;
using Tolvarin::Game::GameHub;
using Tolvarin::Game::Modes::SurvivalGameController;
using Tolvarin::Game::Things::BoatThing;
namespace Discovery = Tolvarin::Core::Things::IslandDiscovery;

// The three pointers belong to the scene that is loaded, so they go stale when the scene or the
// runtime is replaced. Boot and Restart both end in Find for that reason, and a test that sails
// must look its objects up again.
class BoatSession : public TestSupport::InputFixture {
protected:
    // The storage initializer is static and outlives a single test, so it is reset here and once
    // more in TearDown. Each case then starts without storage left by the one before.
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // The base fixture goes down first, so the storage is reset only after it has finished.
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // discovery: stored before the island loads (-1: nothing stored).
    void Boot(int discovery = -1) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        // The level must be stored between the two loads: the menu has run a frame, and the island
        // reads the value as it loads. Boot(2) therefore brings the boat up with Status 2.
        if (discovery >= 0) Discovery::Store(static_cast<std::uint8_t>(discovery));
        runtime->LoadSceneNow(1);
        Frames(3);
        Find();
    }
    // A failed ASSERT here returns from Find alone; the calling test runs on with whatever
    // pointers were found.
    void Find() {
        controller = runtime->FindObjectOfType<SurvivalGameController>();
        boat = runtime->FindObjectOfType<BoatThing>();
        travel = runtime->FindObjectOfType<Tolvarin::Game::UI::TravelUI>();
        ASSERT_TRUE(controller && boat && travel);
    }
    // Plays a quit and a new start inside one process. Only what reached the preferences and the
    // storage carries over, because the runtime, its scenes and the opened storage are all dropped
    // in between.
    void Restart() {
        runtime->Shutdown();
        runtime.reset();
        // Saved after the shutdown, so values written while the game closes are included, then
        // read back so the next boot works from the saved copy.
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
        Corvane::Tools::CvnStorageInitializer::Reset();
        runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
        // The earlier input subscription was tied to the runtime just destroyed; without a new
        // one, key and mouse events would not reach this runtime.
        inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);  // Continue
        Frames(3);
        Find();
    }
    static nlohmann::json Travel() { return Engine::StateReport::Collect()["travel"]; }
    // Looked up on every call instead of being kept, so a check after an upgrade sees the model
    // standing under the boat at that moment.
    const Tolvarin::Game::Things::ThingUpgradeVisual* Visual() const {
        return boat->gameObject()->GetComponentInChildren<Tolvarin::Game::Things::ThingUpgradeVisual>();
    }

    SurvivalGameController* controller = nullptr;
    BoatThing* boat = nullptr;
    Tolvarin::Game::UI::TravelUI* travel = nullptr;
};

// Levels run from 1 to 3. Nothing stored and a stored 0 both come up as 1, while 3 is the top,
// where CanUpgrade turns false.
TEST_F(BoatSession, TheBoatTakesTheDiscoveryLevelAtLoadAndIsTheRespawnPoint) {
    struct Case {
        const char* name;
        int stored;  // -1: no quest record
        int level;
    } cases[] = {{"a new game reaches the raft", -1, 1}, {"raft with sail", 2, 2}, {"the boat", 3, 3},
                 {"a stored wreck still sails as a raft", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is cycled by hand so every case boots from a clean state. The first pass
        // drops the set-up made by the test framework, and the framework's own TearDown closes the
        // last case.
        TearDown();
        SetUp();
        Boot(c.stored);
        EXPECT_EQ(boat->Status(), c.level);
        EXPECT_TRUE(boat->IsRepaired());
        ASSERT_NE(Visual(), nullptr);
        EXPECT_EQ(Visual()->Shown(), boat->GetUpgrade(c.level)) << "the level's own model";
        EXPECT_EQ(boat->CanUpgrade(), c.level < 3);
        auto* dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        ASSERT_NE(dude, nullptr);
        EXPECT_EQ(dude->RespawnPosition(), boat->_spawnPoint->position()) << "the boat is where a fall brings the player back";
    }
}

// One boot serves all three levels: the stored value changes under the running scene, and the map
// picks it up when the boat is used. The reachable lists are compared in order, which is why
// Emberpeak, opened last, stands before Windward.
TEST_F(BoatSession, EachLevelOpensItsIsland) {
    Boot();
    struct Case {
        int level;
        std::vector<std::string> reachable;
    } cases[] = {{1, {"Driftwood"}}, {2, {"Driftwood", "Windward"}}, {3, {"Driftwood", "Emberpeak", "Windward"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Discovery::Store(static_cast<std::uint8_t>(c.level));
        boat->TriggerInteract();
        Frames(1);
        EXPECT_EQ(Travel()["reachable"], nlohmann::json(c.reachable));
        for (const auto* icon : travel->_travelMapUi->Icons()) {
            const std::string& name = icon->IslandData->WorldName;
            // PalmCove is the island the player is on, so its icon shows as discovered although it
            // is not in the reachable list.
            const bool open = name == "PalmCove" || std::count(c.reachable.begin(), c.reachable.end(), name);
            EXPECT_EQ(icon->IsDiscoveredShown(), open) << name;
        }
        // Closed again so that the next case opens the map afresh with its own level.
        travel->Hide();
    }
}

TEST_F(BoatSession, GatherUpgradeSailAndContinueThereAfterARestart) {
    Boot();
    ASSERT_EQ(controller->Model().WorldName, "PalmCove");
    ASSERT_EQ(boat->Status(), 1);
    auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
    Tolvarin::Core::Players::IDudePlayer* player = controller->Dude();

    // An edit on the old island: the first solid block under the player's feet.
    glm::ivec3 cell = glm::ivec3(glm::floor(player->Position())) + glm::ivec3(2, 0, 0);
    while (cell.y > 0 && !world->IsSolidCell(cell)) --cell.y;
    // The scan began two cells along x from the player and went down to the first solid cell or to
    // y 0. If it ran out without finding one, the ASSERT below stops the test.
    Tolvarin::Core::Worlds::IHittableItem* block = nullptr;
    ASSERT_TRUE(world->TryGetBlockInPosition(cell, block) && block);
    player->DestroyBlockAt(cell, block->ItemId());
    ASSERT_FALSE(world->TryGetBlockInPosition(cell, block));

    // Gather the raft's cost, then use the boat.
    const auto model = controller->UpgradeSystem()->GetCurrentUpgrade(*boat);
    // The cost was read before the upgrade, while the boat was at level 1. Exactly that amount is
    // handed over, so a count of 0 afterwards shows that all of it was spent.
    for (const auto& item : model.Items)
        ASSERT_TRUE(player->TryAddItemToMainInventory(const_cast<Tolvarin::Core::Items::ItemData*>(item.ItemData), item.TotalQuantity));
    boat->TriggerInteract();
    Frames(1);
    ASSERT_TRUE(Travel()["mapOpen"].get<bool>());
    ASSERT_TRUE(UITestDriver::Click("TravelUpgrade"));
    Frames(1);
    ASSERT_TRUE(UITestDriver::Click("UpgradeButton"));
    Frames(1);
    EXPECT_EQ(boat->Status(), 2);
    EXPECT_EQ(Visual()->Shown(), boat->GetUpgrade(2)) << "the sail is up";
    EXPECT_EQ(Discovery::Level(), Tolvarin::Core::Worlds::IslandDiscoveryType::RaftWithSail);
    for (const auto& item : model.Items) EXPECT_EQ(player->FindItemQuantity(item.ItemData->Id), 0);

    // This button can be clicked only because the upgrade has just opened Windward; at level 1 it
    // would not be reachable.
    ASSERT_TRUE(UITestDriver::Click("IslandWindward/Discovered"));
    Frames(1);
    ASSERT_TRUE(UITestDriver::Click("TravelConfirm"));
    Frames(150);  // the travel screen, then the reload
    // The trip loaded a new scene, so the controller found at boot is no longer valid and a local
    // one takes its place.
    auto* next = runtime->FindObjectOfType<SurvivalGameController>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Model().WorldName, "Windward");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TravelCount"), 1);
    // The loaded world is now Windward, so the edit on PalmCove can be checked only through what
    // was stored under its name.
    Tolvarin::Core::Persistence::SaveModels::IslandSaveModel palmCove;
    ASSERT_TRUE(GameHub::One()->Storage()->World().TryLoadIsland("PalmCove", palmCove));
    EXPECT_FALSE(palmCove.Chunks.empty()) << "the dig on the old island was saved";

    // Restart stores no discovery level, so the island and the boat's level below come from the
    // saved data. It also refreshes controller and boat.
    Restart();
    EXPECT_EQ(controller->Model().WorldName, "Windward") << "a restart continues on the new island";
    EXPECT_EQ(boat->Status(), 2) << "with the boat as it was left";
}

}  // namespace
