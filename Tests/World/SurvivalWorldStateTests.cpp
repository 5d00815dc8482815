// The survival world state: which island is selected, the design merged with the
// save, the tutorial world, first-visit saves, the stored time of day.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/IslandsData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Core;
using Persistence::SaveModels::IslandChunkBlockSaveModel;
using Persistence::SaveModels::IslandChunkSaveModel;
using Persistence::SaveModels::IslandSaveModel;
using Worlds::Data::IslandData;

// One block in cell 0 is enough, because the block id serves as a mark: the tests read it back to
// tell whether a chunk came from the design or from the save.
IslandChunkSaveModel Chunk(std::uint16_t index, std::uint16_t blockId) {
    return IslandChunkSaveModel(index, {IslandChunkBlockSaveModel(0, 0, blockId)});
}

// Sets up three small islands, with Home as the default, Far as the other choice and Tutorial on
// its own, and a state system over real storage. Tests go through the state system for the
// behaviour under test and write to the storage directly when they need a save it would not make
// itself.
class SurvivalWorldStateTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Storage is reset before the persistence system is built and again after it is gone, so
        // no save passes from one test to the next.
        Corvane::Tools::CvnStorageInitializer::Reset();
        settings = assets->Load<Worlds::Data::WorldSettingsData>("World/SurvivalWorldSettings.json");
        persistenceSettings = assets->Load<Persistence::PersistenceSettingsData>("Persistence/PersistenceSettings.json");
        ASSERT_TRUE(settings && persistenceSettings);
        storage = std::make_unique<Persistence::GamePersistenceSystem>(*persistenceSettings);
        boat.Id = 320;

        home.WorldName = "Home";
        // Deliberately off the cell centre: a first visit should give cell (20, 12, 30) and the
        // position (20.5, 12, 30.5), which can be told apart from the raw value.
        home.InitialDudePosition = {20.3f, 12.0f, 30.7f};
        home.Chunks = {Chunk(1, 1), Chunk(2, 1)};
        // The thing refers to boat by pointer, so boat is a fixture member declared before the
        // islands and outlives them.
        home.Things.push_back({&boat, {22, 11, 33}, Utils::GridOrientationType::Right, 0, ""});
        far.WorldName = "Far";
        tutorial.WorldName = "Tutorial";
        tutorial.InitialDudePosition = {5.25f, 13.0f, 6.75f};
        tutorial.Chunks = {Chunk(7, 3)};
        // The lists hold plain pointers to the fixture's own islands, which lets the tests compare
        // addresses to see which design was picked.
        islands.DefaultIsland = &home;
        islands.TutorialIsland = &tutorial;
        islands.Islands = {&far};
        std::string error;
        // The lookup is built from the lists above, so it has to come after they are filled and
        // before the state system is created.
        ASSERT_TRUE(islands.TryBuildLookup(error)) << error;
        state = std::make_unique<Worlds::SurvivalWorldStateSystem>(settings, &islands, storage.get());
    }
    void TearDown() override {
        // The state system was given a raw pointer to the storage, so it has to go first.
        state.reset();
        storage.reset();
        Corvane::Tools::CvnStorageInitializer::Reset();
        RuntimeFixture::TearDown();
    }

    Worlds::Data::WorldSettingsData* settings = nullptr;
    Persistence::PersistenceSettingsData* persistenceSettings = nullptr;
    std::unique_ptr<Persistence::GamePersistenceSystem> storage;
    Items::ThingItemData boat;
    IslandData home, far, tutorial;
    Worlds::Data::IslandsData islands;
    std::unique_ptr<Worlds::SurvivalWorldStateSystem> state;
};

// Checks both sides of the fallback: the name the system reports and the name it leaves in the
// preferences.
TEST_F(SurvivalWorldStateTest, SelectedIslandFallsBackToTheDefaultAndStoresIt) {
    struct Case {
        const char* name;
        const char* stored;  // null: no preference
        const char* selected;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"no preference", nullptr, "Home", "Home"},
        {"a blank preference", "   ", "Home", "Home"},
        {"an empty preference", "", "Home", "Home"},
        {"a known island", "Far", "Far", "Far"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The system built in SetUp and the case before may each have stored a name, so every case
        // begins with no preferences at all.
        Engine::PlayerPrefs::DeleteAll();
        // A null case leaves the key absent, which is a different start from a key that holds a
        // blank text.
        if (c.stored) Engine::PlayerPrefs::SetString("SelectedIsland", c.stored);
        // A new system is needed, because the fixture's own was built before this preference was
        // set.
        Worlds::SurvivalWorldStateSystem fresh(settings, &islands, storage.get());
        EXPECT_EQ(fresh.SelectedIslandName(), c.selected);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("SelectedIsland"), c.storedAfter);
    }
}

TEST_F(SurvivalWorldStateTest, NamesFromOutsideResolveToAnAuthoredIsland) {
    // An unknown or crafted name never reaches a path: it becomes the default island.
    for (const char* name : {"Nowhere", "../../etc", "Home/../Far"}) {
        SCOPED_TRACE(name);
        state->SetSelectedIslandName(name);
        EXPECT_EQ(state->SelectedIslandName(), "Home");
        EXPECT_EQ(state->CurrentIsland(), &home);
    }
    // Shows that the setter does accept a known name and is not simply stuck on the default.
    state->SetSelectedIslandName("Far");
    EXPECT_EQ(state->SelectedIslandName(), "Far");
    // A stored unknown name still finds the default island's design.
    Engine::PlayerPrefs::SetString("SelectedIsland", "Gone");
    // The same rule by the other way in: here the unknown name comes from the preferences and not
    // through the setter.
    Worlds::SurvivalWorldStateSystem fresh(settings, &islands, storage.get());
    EXPECT_EQ(fresh.CurrentIsland(), &home);
}

TEST_F(SurvivalWorldStateTest, SavedChunksReplaceDesignedOnesInPlaceAndNewOnesFollow) {
    // The saved list has chunk 5 before chunk 2 on purpose. Chunk 2 takes the place of the
    // designed one, and chunk 5, which the design lacks, goes to the end, giving 1, 2, 3, 5.
    const auto merged = Worlds::SurvivalWorldStateSystem::MergeChunks({Chunk(1, 1), Chunk(2, 1), Chunk(3, 1)},
                                                                      {Chunk(5, 9), Chunk(2, 9)});
    ASSERT_EQ(merged.size(), 4u);
    const std::uint16_t order[] = {1, 2, 3, 5};
    const std::uint16_t ids[] = {1, 9, 1, 9};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(merged[i].Index, order[i]);
        EXPECT_EQ(merged[i].Blocks.at(0).BlockId, ids[i]);
    }
}

// Follows one island through two loads: the first has no save and builds the model from the
// design, the second merges the design with what was saved in between.
TEST_F(SurvivalWorldStateTest, FirstVisitWritesASaveAtOnceAndTheNextVisitReadsIt) {
    Worlds::WorldModel model;
    ASSERT_TRUE(state->GetWorldModel(model));
    EXPECT_TRUE(state->SaveExists()) << "the first visit is saved before any autosave";
    EXPECT_EQ(model.WorldName, "Home");
    EXPECT_EQ(model.DudeGridPosition, glm::ivec3(20, 12, 30));
    // The player stands in the middle of the cell in x and z, while y stays on the cell's floor:
    // 20.3 becomes 20 + 0.5, and 12 stays 12.
    EXPECT_EQ(model.DudePosition, glm::vec3(20.5f, 12.0f, 30.5f));
    ASSERT_EQ(model.Things.size(), 1u);
    EXPECT_EQ(model.Things[0].ThingId, 320);
    // The saved form holds the orientation as a number; Right is 2.
    EXPECT_EQ(model.Things[0].Orientation, 2);
    EXPECT_EQ(model.Chunks.size(), 2u);
    EXPECT_EQ(model.TimeOfDay, 1800) << "noon when nothing is stored";

    // A dug chunk saved, then the island loaded again: the saved chunk wins.
    IslandSaveModel save("Home", glm::ivec3(21, 12, 31), model.Things, {Chunk(2, 5), Chunk(4, 5)});
    // The time of day is passed beside the save and not inside it.
    state->SaveIsland(std::move(save), 900);
    Worlds::WorldModel again;
    ASSERT_TRUE(state->GetWorldModel(again));
    // The design has chunks 1 and 2 and the save has 2 and 4, so three remain: 1 as designed, 2
    // with the saved block and 4 added at the end.
    ASSERT_EQ(again.Chunks.size(), 3u);
    EXPECT_EQ(again.Chunks[1].Index, 2);
    EXPECT_EQ(again.Chunks[1].Blocks[0].BlockId, 5);
    EXPECT_EQ(again.Chunks[2].Index, 4);
    EXPECT_EQ(again.DudeGridPosition, glm::ivec3(21, 12, 31));
    EXPECT_EQ(again.TimeOfDay, 900);
}

// A position is checked on loading and replaced by the island's own start if it does not fit. The
// third cell has small positive coordinates and is replaced as well, so it is not enough for a
// position to be free of negatives.
TEST_F(SurvivalWorldStateTest, ASavedPlayerOutsideTheWorldStartsAtTheIslandsStart) {
    for (const glm::ivec3 cell : {glm::ivec3(20, -400, 30), glm::ivec3(100000, 12, 30), glm::ivec3(2, 12, 2)}) {
        SCOPED_TRACE(cell.x);
        // Written straight to the storage, since the test needs a save with a position that normal
        // play would not produce.
        storage->World().SaveIsland("Home", IslandSaveModel("Home", cell, {}, {}));
        Worlds::WorldModel model;
        ASSERT_TRUE(state->GetWorldModel(model));
        EXPECT_EQ(model.DudeGridPosition, glm::ivec3(20, 12, 30));
    }
}

// The value is clamped and not wrapped: 3600 becomes 3599 and not 0, and 1000000 becomes 3599
// where a remainder would give 2800.
TEST_F(SurvivalWorldStateTest, StoredTimeOfDayIsKeptInsideOneDay) {
    struct Case {
        int stored;
        int expected;
    };
    for (const Case c : {Case{-50, 0}, Case{3600, 3599}, Case{1000000, 3599}, Case{42, 42}}) {
        SCOPED_TRACE(c.stored);
        // The same state system serves all cases, so the test also relies on the time being read
        // at each load and not once at construction.
        Engine::PlayerPrefs::SetInt("SurvivalTimeOfDay", c.stored);
        Worlds::WorldModel model;
        ASSERT_TRUE(state->GetWorldModel(model));
        EXPECT_EQ(model.TimeOfDay, c.expected);
    }
}

// The planted save differs from the design in position and chunks, so any use of it would be
// visible in the model.
TEST_F(SurvivalWorldStateTest, TutorialStartsFromItsDesignAtNightAndIsNeverSaved) {
    // Even with a save of the tutorial's name around, the design is used.
    storage->World().SaveIsland("Tutorial", IslandSaveModel("Tutorial", glm::ivec3(1, 2, 3), {}, {Chunk(9, 9)}));
    // World saves are written in the background. The file has to be finished before its time is
    // read, or that time could be missing or still change.
    storage->WaitForWorldWrites();
    const auto before = std::filesystem::last_write_time(storage->World().IslandFilePath("Tutorial"));
    Worlds::WorldModel model;
    ASSERT_TRUE(state->GetTutorialWorldModel(model));
    EXPECT_EQ(model.WorldName, "Tutorial");
    EXPECT_EQ(model.DudePosition, tutorial.InitialDudePosition) << "not shifted by half a cell";
    // The cell is the position rounded down, 5.25 to 5 and 6.75 to 6, while the position itself
    // keeps its fractions.
    EXPECT_EQ(model.DudeGridPosition, glm::ivec3(5, 13, 6));
    ASSERT_EQ(model.Chunks.size(), 1u);
    // Chunk 7 is the designed one; the planted save would have added chunk 9.
    EXPECT_EQ(model.Chunks[0].Index, 7);
    EXPECT_EQ(model.TimeOfDay, state->DayPeriodSeconds(Worlds::Data::DayPeriodType::Night));
    // Loading the tutorial also makes it the selected island, although the test never calls the
    // setter.
    EXPECT_EQ(state->SelectedIslandName(), "Tutorial");
    EXPECT_EQ(std::filesystem::last_write_time(storage->World().IslandFilePath("Tutorial")), before);
}

TEST_F(SurvivalWorldStateTest, SavesOnlyUnderAuthoredNamesAndRepairsOldSaves) {
    Engine::LogCapture log;
    // The name would lead out of the save folder, so the save is dropped with a log message and
    // nothing is written under the bare name either.
    state->SaveIsland(IslandSaveModel("../Elsewhere", glm::ivec3(1), {}, {}), 10);
    EXPECT_FALSE(storage->World().SaveExists("Elsewhere"));
    EXPECT_TRUE(log.Contains("not saving"));

    // A save from the days when islands sat a chunk lower: the boat at y 5.
    Persistence::SaveModels::IslandThingSaveModel lowBoat(320, 22, 5, 33, 0, 0, "");
    // This goes to the storage directly, so the old heights reach the disk unrepaired and the
    // repair has to happen on loading.
    storage->World().SaveIsland("Home", IslandSaveModel("Home", glm::ivec3(20, 3, 30), {lowBoat}, {Chunk(2, 4)}));
    Worlds::WorldModel model;
    ASSERT_TRUE(state->GetWorldModel(model));
    // The player and the things move up by one chunk height. The expected values are taken from
    // the settings, so they hold for any chunk size.
    EXPECT_EQ(model.DudeGridPosition.y, 3 + settings->ChunkDimension().y);
    ASSERT_EQ(model.Things.size(), 1u);
    EXPECT_EQ(model.Things[0].GridPositionY, 5 + settings->ChunkDimension().y);
    // Reads the save back from the storage, past the state system, to see what was really stored
    // and not a repair made in memory alone.
    IslandSaveModel stored;
    ASSERT_TRUE(storage->World().TryLoadIsland("Home", stored));
    EXPECT_EQ(stored.Things.at(0).GridPositionY, 5 + settings->ChunkDimension().y) << "the repaired save is written back";
}

// Starts from a first visit, which leaves a save behind, so there is something for New to delete.
TEST_F(SurvivalWorldStateTest, NewGameForgetsTheSurvivalSave) {
    Worlds::WorldModel model;
    ASSERT_TRUE(state->GetWorldModel(model));
    Engine::PlayerPrefs::SetInt("TravelCount", 3);
    state->New();
    EXPECT_FALSE(storage->World().SaveExists("Home"));
    // The fallback text would come back if the key were gone, so this shows that the preference is
    // overwritten and not deleted.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("SelectedIsland", "unset"), "");
    // Preferences that do not belong to the world survive, so New may not simply clear them all.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TravelCount"), 3);
}

}  // namespace
