// Scenes 1 and 3 booted through the menu as the game does: the island loads, the
// autosave keeps real time, leaving always saves, travel reloads the chosen island,
// the tutorial is never saved, and a dig survives a restart.
#include <filesystem>
#include <iostream>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Player/Dude.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

using Tolvarin::Game::GameHub;
using Tolvarin::Game::Modes::SurvivalGameController;

class SurvivalScene : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    void TearDown() override {
        saved.Reset();
        InputFixture::TearDown();
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    void Boot(int scene, int frames = 3) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(scene);
        Frames(frames);
        controller = runtime->FindObjectOfType<SurvivalGameController>();
        ASSERT_NE(controller, nullptr);
        auto* events = GameHub::FindEvents();
        ASSERT_TRUE(events && events->WorldSavedEvent);
        saved = events->WorldSavedEvent->Subscribe(this, [this](const std::string&) { ++saves; });
    }
    // Runs frames until real time has advanced by seconds.
    void RunFor(float seconds) {
        const float end = Engine::Time::realtimeSinceStartup() + seconds;
        while (Engine::Time::realtimeSinceStartup() < end - 1e-4f) Frames(1);
    }
    // Everything in the quick bar and the main inventory.
    static int CarriedItems() {
        const nlohmann::json state = Engine::StateReport::Collect();
        int count = 0;
        for (const char* inventory : {"quickBar", "main"})
            for (const auto& slot : state["inventories"][inventory])
                if (slot.is_object()) count += slot["quantity"].get<int>();
        return count;
    }
    Tolvarin::Core::Persistence::WorldPersistence& Store() { return GameHub::One()->Storage()->World(); }

    SurvivalGameController* controller = nullptr;
    int saves = 0;
    Engine::Subscription saved;
};

TEST_F(SurvivalScene, TheDefaultIslandLoadsAndIsSavedAtOnce) {
    Boot(1);
    ASSERT_TRUE(controller->IsWorldLoaded());
    EXPECT_EQ(controller->Model().WorldName, "PalmCove");
    EXPECT_TRUE(Store().SaveExists("PalmCove")) << "the first visit writes its save";
    auto state = Engine::StateReport::Collect();
    ASSERT_TRUE(state.contains("world")) << state.dump();
    EXPECT_EQ(state["world"]["island"], "PalmCove");
    EXPECT_EQ(state["world"]["scene"], "survival");
    ASSERT_TRUE(state.contains("audio")) << state.dump();
    EXPECT_GE(state["audio"]["tracksPlayed"].value("Music", 0), 1) << "the gameplay music starts with the island";
    EXPECT_GE(state["audio"]["tracksPlayed"].value("Ambience", 0), 1);
    auto* dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
    ASSERT_NE(dude, nullptr);
    Frames(60);
    Tolvarin::Core::Worlds::IHittableItem* below = nullptr;
    const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
    EXPECT_TRUE(dude->TryGetBlockInPosition(feet - glm::ivec3(0, 1, 0), below)) << "the player stands on the island";
}

TEST_F(SurvivalScene, AutosaveKeepsRealTimeAndQuickSavesMoveIt) {
    Boot(1);
    const float created = Engine::Time::realtimeSinceStartup();
    RunFor(10.0f);
    controller->SaveAll();
    EXPECT_EQ(saves, 1) << "a quick save at 10 s writes";
    controller->SaveAll();
    EXPECT_EQ(saves, 1) << "a second save within 3 s writes nothing";
    RunFor(created + 60.5f - Engine::Time::realtimeSinceStartup());
    EXPECT_EQ(saves, 1) << "no autosave 60 s after creation: the quick save moved it";
    // Paused: scaled time stands still, the autosave does not.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(created + 70.5f - Engine::Time::realtimeSinceStartup());
    EXPECT_EQ(saves, 2) << "the autosave comes 60 s after the quick save";
}

TEST_F(SurvivalScene, LeavingAlwaysSaves) {
    Boot(1);
    controller->SaveAll();  // within 3 s of creation: skipped
    EXPECT_EQ(saves, 0);
    controller->GoToMainMenu();
    EXPECT_EQ(saves, 1) << "the return to the menu saves even within the gap";
    Frames(2);
    EXPECT_EQ(runtime->activeSceneIndex(), 0);
}

TEST_F(SurvivalScene, TravelCountsOnceAndReloadsWithTheChosenIsland) {
    Engine::PlayerPrefs::SetInt("TravelCount", 4);
    Boot(1);
    GameHub::FindEvents()->TravelEvent->Notify("Windward");
    EXPECT_EQ(saves, 1) << "travel saves even within the gap";
    Frames(150);  // the travel screen fades in (1.5 s) and holds (0.5 s) before the reload
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TravelCount"), 5);
    auto* next = runtime->FindObjectOfType<SurvivalGameController>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, controller) << "the scene was reloaded";
    EXPECT_EQ(next->Model().WorldName, "Windward");
    EXPECT_EQ(GameHub::One()->SurvivalWorldState()->SelectedIslandName(), "Windward");
    EXPECT_TRUE(Store().SaveExists("Windward"));
}

TEST_F(SurvivalScene, TheTutorialStartsAtNightAndIsNeverSaved) {
    Boot(3);
    ASSERT_TRUE(controller->IsWorldLoaded());
    EXPECT_EQ(controller->Model().WorldName, "TutorialIsland");
    EXPECT_EQ(controller->Model().TimeOfDay,
              GameHub::One()->SurvivalWorldState()->DayPeriodSeconds(Tolvarin::Core::Worlds::Data::DayPeriodType::Night));
    RunFor(65.0f);
    GameHub::FindEvents()->TravelEvent->Notify("PalmCove");
    Frames(150);  // past the travel screen's fade in
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(Store().SaveExists("TutorialIsland"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TravelCount"), 1) << "travel from the tutorial still counts";
    auto* next = runtime->FindObjectOfType<SurvivalGameController>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Model().WorldName, "PalmCove");
}

TEST_F(SurvivalScene, AWorldThatCannotLoadStillFinishesStarting) {
    // No hub: no world state to build a model from.
    Engine::LogCapture log;
    auto* object = Engine::GameObject::Create("Controller", nullptr, false);
    auto* lonely = object->AddComponent<SurvivalGameController>();
    int initialized = 0;
    auto sub = lonely->SubscribeInitialized([&] { ++initialized; });
    object->SetActive(true);
    Frames(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Failed to load world!"));
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(lonely->IsWorldLoaded());
    lonely->GoToMainMenu();  // nothing loaded, so nothing is written over a good save
}

// A dig, then the application quits; the next run finds the block gone and the item kept.
TEST_F(SurvivalScene, ADigSurvivesARestart) {
    Boot(1, 90);
    auto* dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
    auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
    ASSERT_TRUE(dude && world);
    // Look down until a block a cell or two ahead is aimed at (within the drop's
    // pickup reach), then hold the hand.
    const glm::ivec3 feet = glm::ivec3(glm::floor(dude->Position()));
    for (int i = 0; i < 90; ++i) {
        auto hit = dude->Hit();
        const int away = std::max(std::abs(hit.DigPosition.x - feet.x), std::abs(hit.DigPosition.z - feet.z));
        Tolvarin::Core::Worlds::IHittableItem* aimed = nullptr;
        const bool solid = hit.Success && world->TryGetBlockInPosition(hit.DigPosition, aimed) && aimed &&
                           world->IsSolidCell(hit.DigPosition);
        if (solid && away >= 1 && away <= 2) break;
        MouseMove(0.0f, -5.0f);
        Frames(1);
    }
    const auto aim = dude->Hit();
    ASSERT_TRUE(aim.Success);
    const glm::ivec3 dug = aim.DigPosition;
    Tolvarin::Core::Worlds::IHittableItem* item = nullptr;
    world->TryGetBlockInPosition(dug, item);
    KeyDown("f");
    for (int i = 0; i < 900 && world->TryGetBlockInPosition(dug, item); ++i) Frames(1);
    KeyUp("f");
    ASSERT_FALSE(world->TryGetBlockInPosition(dug, item)) << "the hand dug the block";
    Frames(150);
    const int before = CarriedItems();
    ASSERT_GE(before, 1) << "the drop was picked up: " << Engine::StateReport::Collect().dump();

    // Quit as closing the window does, then start again on the same data folder.
    saved.Reset();
    runtime->Shutdown();
    runtime.reset();
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Reload();
    Corvane::Tools::CvnStorageInitializer::Reset();
    runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
    inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
    Boot(1, 30);
    auto* world2 = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
    ASSERT_NE(world2, nullptr);
    EXPECT_FALSE(world2->TryGetBlockInPosition(dug, item)) << "the dug block is still gone";
    EXPECT_EQ(CarriedItems(), before) << "the dug item is still carried";
}

}  // namespace

namespace {

// --island picks each authored island and refuses any other name with the list.
TEST(SurvivalIslandFlag, PicksAnAuthoredIslandAndRefusesOthers) {
    TestSupport::TempDir dir;
    auto refused = TestSupport::RunGame({"--headless", "--island", "Atlantis", "--scene", "1", "--frames", "2"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("PalmCove"), std::string::npos) << refused.err;
    for (const char* island : {"PalmCove", "Driftwood", "Windward", "Emberpeak"}) {
        SCOPED_TRACE(island);
        const auto state = dir / (std::string(island) + ".json");
        auto run = TestSupport::RunGame({"--headless", "--island", island, "--scene", "1", "--frames", "3", "--data-dir",
                                         (dir / island).string(), "--state-out", state.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto snapshot = nlohmann::json::parse(TestSupport::ReadText(state), nullptr, false);
        EXPECT_EQ(snapshot["world"]["island"], island);
        EXPECT_EQ(snapshot["saves"].size(), 1u) << "the first visit's island file";
    }
}

}  // namespace

namespace {

class SurvivalSceneSaves : public SurvivalScene {};

// A chunk file that could not be written counts as changed again, so the next save retries it.
TEST_F(SurvivalSceneSaves, AChunkThatFailedToSaveIsSavedAgainNextTime) {
    Boot(1);
    auto* world = runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
    ASSERT_NE(world, nullptr);
    const glm::ivec3 cell = glm::ivec3(glm::floor(controller->Model().DudePosition)) - glm::ivec3(0, 1, 0);
    world->RemoveBlock(cell);
    ASSERT_EQ(world->ModifiedChunks().size(), 1u);
    // A file where the chunk folder belongs: the writer cannot make the folder.
    const auto folder = Store().ChunkFolderPath("PalmCove");
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder, std::string("in the way")));
    Engine::LogCapture log;
    RunFor(3.5f);
    controller->SaveAll();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(world->ModifiedChunks().empty()) << "handed to the writer";
    GameHub::One()->Storage()->WaitForWorldWrites();
    Frames(2);  // a failure comes back through the main-thread queue
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to save chunk"));
    EXPECT_EQ(world->ModifiedChunks().size(), 1u) << "marked changed again";
}

}  // namespace
