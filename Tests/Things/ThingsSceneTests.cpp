// Scene 1 as the game plays it: the island's things and characters stand on it, the
// player walks up to the workbench, sees its prompt and opens its station with E;
// a thing placed in a run is there after a restart.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Game/Things/ThingInteractUI.h"
#include "Scripts/Player/Dude.h"
#include "Things/ThingsFixture.h"

namespace {

using Tolvarin::Core::Worlds::ThingModel;
using Tolvarin::Game::GameHub;

// Runs the real scenes instead of the small test world. Boot must come first in each test, because
// it fills world and dude, which the other helpers use.
class ThingsScene : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Reset both before and after each test, so no storage state passes from one test to the
        // next.
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    void TearDown() override {
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Loads scene 0 and then scene 1, with frames after each so their objects can start. It is
    // called again after a restart, and looks up world and dude afresh because the old ones went
    // with the old runtime.
    void Boot() {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(1);
        Frames(3);
        world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
        ASSERT_TRUE(world && dude);
    }
    // The first empty cell above the ground of a column.
    glm::ivec3 Standing(int x, int z) {
        // Searches downwards for the first filled cell and returns the one above it: if the
        // highest filled cell is y 6, the result is y 7. An empty column gives y 0. Things count
        // as filled cells too.
        for (int y = world->WorldSettings().WorldSize.y - 1; y > 0; --y) {
            Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
            if (world->TryGetBlockInPosition({x, y - 1, z}, item)) return {x, y, z};
        }
        return {x, 0, z};
    }
    // Null when the player aims at nothing or at something other than a thing.
    ThingModel* Aimed() { return dynamic_cast<ThingModel*>(dude->Hit().HitItem); }

    Tolvarin::Core::Worlds::World* world = nullptr;
    Tolvarin::Player::Dude* dude = nullptr;
};

TEST_F(ThingsScene, TheIslandsThingsAndCharactersStandOnIt) {
    Boot();
    const nlohmann::json state = Engine::StateReport::Collect();
    std::set<std::string> names;
    // A set, since several things may share a name and only the presence of each kind is checked.
    for (const auto& thing : state["things"]) names.insert(thing["name"].get<std::string>());
    for (const char* name : {"Boat", "Chest", "Bed", "Workbench"}) EXPECT_TRUE(names.count(name)) << state["things"].dump();
    ASSERT_FALSE(state["characters"].empty()) << "someone lives here";
    EXPECT_FALSE(state["characters"][0]["name"].get<std::string>().empty());
}

TEST_F(ThingsScene, WalkingUpToTheWorkbenchAndPressingEOpensItsStation) {
    Boot();
    auto& benches = world->Environment()->FindThings(301).GetAll();
    ASSERT_FALSE(benches.empty());
    const glm::ivec3 bench = benches[0]->GridPosition();
    // Four cells west of it, facing east.
    const glm::ivec3 start = Standing(bench.x - 4, bench.z);
    // The half offsets centre the player in the cell, and 0.1 keeps the feet just clear of the
    // ground.
    dude->RespawnAtPoint(glm::vec3(start) + glm::vec3(0.5f, 0.1f, 0.5f));
    // Time for the respawned player to settle before it is turned and starts to walk.
    Frames(90);
    dude->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    TestSupport::IntRecorder stations(GameHub::FindEvents()->OpenCraftStationEvent);
    KeyDown("w");
    // Walks until the bench is the aimed thing, for at most 240 frames. Every fourth frame the
    // mouse shifts the view vertically, so the aim sweeps while the distance shrinks; a bench
    // never aimed at fails the assert below instead of looping forever.
    for (int i = 0; i < 240 && Aimed() != benches[0]; ++i) {
        if (i % 4 == 0) MouseMove(0.0f, -6.0f);
        Frames(1);
    }
    KeyUp("w");
    ASSERT_EQ(Aimed(), benches[0]) << Engine::StateReport::Collect()["player"].dump();
    // Lets the interface catch up with the new aim before the prompt is read.
    Frames(2);
    auto* prompt = runtime->FindObjectOfType<Tolvarin::Game::Things::ThingInteractUI>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->ShownText(), "E: Craft");
    Tap("e");
    Frames(2);
    // A single press must open the station once, with the same number the workbench sends in the
    // small world.
    EXPECT_EQ(stations.values, std::vector<int>{1});
    const nlohmann::json craft = Engine::StateReport::Collect()["ui"]["craft"];
    EXPECT_EQ(craft["open"], true) << craft.dump();
    EXPECT_EQ(craft["station"], "workbench") << craft.dump();
}

TEST_F(ThingsScene, AThingPlacedInARunIsThereAfterARestart) {
    Boot();
    const auto* chair = assets->Load<Tolvarin::Core::Items::ThingItemData>("Items/Things/Chair.json");
    ASSERT_NE(chair, nullptr);
    // Floor before the cast, because the cast alone rounds towards zero: -0.5 would become cell 0
    // instead of -1.
    const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
    const glm::ivec3 cell = Standing(feet.x + 2, feet.z + 2);
    // Counted before placing, as the island may have chairs of its own; the restart must then show
    // exactly one more.
    const std::size_t designed = world->Environment()->FindThings(chair).GetAll().size();
    ASSERT_TRUE(world->TryCreateEnvironmentThing(chair, cell, glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0))));

    // Quit as closing the window does, then start again on the same data folder.
    runtime->Shutdown();
    // The old runtime is destroyed before a new one is made. From here until the next Boot, world
    // and dude must not be used.
    runtime.reset();
    Engine::PlayerPrefs::Save();
    // Reads the preferences back from what was just saved, so the second run doesn't rely on
    // values left in memory.
    Engine::PlayerPrefs::Reload();
    Corvane::Tools::CvnStorageInitializer::Reset();
    runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
    // The input was attached to the runtime that is gone, so the new one needs its own
    // subscription.
    inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
    Boot();
    auto& chairs = world->Environment()->FindThings(chair).GetAll();
    ASSERT_EQ(chairs.size(), designed + 1);
    // Found by cell, since the island's own chairs are in the same list.
    auto placed = std::find_if(chairs.begin(), chairs.end(), [&](ThingModel* m) { return m->GridPosition() == cell; });
    ASSERT_NE(placed, chairs.end());
    Tolvarin::Core::Persistence::SaveModels::IslandThingSaveModel record;
    ASSERT_TRUE((*placed)->TryGetSaveModel(record));
    // The turn of 270 degrees about y must come back as Right, so the facing survives the restart
    // as well as the cell.
    EXPECT_EQ(record.Orientation, static_cast<std::uint8_t>(Tolvarin::Core::Utils::GridOrientationType::Right));
}

}  // namespace
