// The creative slots: numbering with gaps and the limit, newest-played order, the
// first play's empty save, deleting exactly a slot's files, crafted slot lists, and
// the first-creative-game flag.
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Worlds/CreativeWorldStateSystem.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Core;
using Persistence::CreativeSlotSaveModel;
using Persistence::SaveModels::IslandChunkBlockSaveModel;
using Persistence::SaveModels::IslandChunkSaveModel;
using Persistence::SaveModels::IslandSaveModel;
namespace fs = std::filesystem;

// Runs the slot service over real files in the test's data folder. The storage lives for the whole
// test while the service can be rebuilt over it, which separates what was saved from what the
// service merely remembered.
class CreativeWorldStateTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The initializer's state is static and outlives a fixture, so it is reset before and
        // after each test to keep one test's storage out of the next.
        Corvane::Tools::CvnStorageInitializer::Reset();
        settings = assets->Load<Worlds::Data::WorldSettingsData>("World/CreativeWorldSettings.json");
        persistenceSettings = assets->Load<Persistence::PersistenceSettingsData>("Persistence/PersistenceSettings.json");
        ASSERT_TRUE(settings && persistenceSettings);
        storage = std::make_unique<Persistence::GamePersistenceSystem>(*persistenceSettings);
        Restart();
    }
    void TearDown() override {
        // The service holds pointers into the storage, so it goes first; the storage goes before
        // the base fixture is torn down.
        state.reset();
        storage.reset();
        Corvane::Tools::CvnStorageInitializer::Reset();
        RuntimeFixture::TearDown();
    }
    // A new service over the same files, as at the next start of the game.
    void Restart() {
        // The old service is destroyed before the new one is built. Assigning alone would
        // construct the new one while the old was still alive.
        state.reset();
        state = std::make_unique<Worlds::CreativeWorldStateSystem>(settings, &storage->AllCreativeSlots(), &storage->CreativeWorld());
    }
    // The name is a placeholder: only the parent folder, which the slots share, is wanted.
    fs::path SlotsFolder() const { return storage->CreativeWorld().ChunkFolderPath("x").parent_path(); }
    // Writes a slot's world with one changed chunk, as a save does.
    void WriteWorld(const std::string& fileName) {
        IslandSaveModel save("w", 3, 9, 4, {});
        save.Chunks = {IslandChunkSaveModel(5, {IslandChunkBlockSaveModel(0, 0, 1)})};
        storage->CreativeWorld().SaveIsland(fileName, save);
        // World writes finish in the background; without the wait a check for the files could run
        // too early.
        storage->WaitForWorldWrites();
    }
    // Keeps the order of GetSaveSlots, so tests can check the sorting as well as the contents.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (const auto& s : state->GetSaveSlots()) out.push_back(s.Number);
        return out;
    }

    Worlds::Data::WorldSettingsData* settings = nullptr;
    Persistence::PersistenceSettingsData* persistenceSettings = nullptr;
    std::unique_ptr<Persistence::GamePersistenceSystem> storage;
    std::unique_ptr<Worlds::CreativeWorldStateSystem> state;
};

TEST_F(CreativeWorldStateTest, NewSlotsTakeTheSmallestFreeNumberAndStopAtTheLimit) {
    EXPECT_TRUE(state->IsTutorial) << "no slot list existed";
    EXPECT_TRUE(storage->AllCreativeSlots().SaveExists()) << "the empty list is written at once";
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(state->CreateNewSaveSlot("World " + std::to_string(i), 1));
    state->DeleteSave(*state->CreateNewSaveSlot("gone", 0));  // number 4, deleted
    // A copy, so the iterator found in the next statement does not depend on the list that
    // DeleteSave changes.
    const auto slots = state->GetSaveSlots();
    state->DeleteSave(*std::find_if(slots.begin(), slots.end(), [](const CreativeSlotSaveModel& s) { return s.Number == 0; }));
    auto slot = state->CreateNewSaveSlot("Refill", 2);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Number, 0) << "the gap is filled first";
    EXPECT_EQ(slot->FileName, "saveslot0");
    EXPECT_EQ(slot->BiomeTypeNumber, 2);
    EXPECT_GE(slot->Seed, 0);
    EXPECT_LE(slot->Seed, 10000);
    EXPECT_EQ(slot->TimeOfDay, settings->DayNightCycleData->CalculateDayTime(Worlds::Data::DayPeriodType::Noon));
    EXPECT_EQ(slot->CreatedOnTimestamp, slot->LastPlayedTimestamp);
    // Numbers 0 to 3 are taken again, and 4 was freed by the deletion above, so 4 is the smallest
    // free one.
    EXPECT_EQ(state->CreateNewSaveSlot("next", 0)->Number, 4);

    while (static_cast<int>(state->GetSaveSlots().size()) < state->MaxSaveSlotsCount()) ASSERT_TRUE(state->CreateNewSaveSlot("fill", 0));
    Engine::LogCapture log;
    EXPECT_FALSE(state->CreateNewSaveSlot("one too many", 0)) << "a full list must not hand out slot 0's files again";
    EXPECT_EQ(log.Count("all 10 slots are in use"), 1);
    EXPECT_EQ(state->GetSaveSlots().size(), 10u);

    Restart();
    EXPECT_FALSE(state->IsTutorial) << "the list exists now";
    EXPECT_EQ(state->GetSaveSlots().size(), 10u);
}

TEST_F(CreativeWorldStateTest, SlotsAreListedNewestPlayedFirst) {
    auto a = *state->CreateNewSaveSlot("A", 0);
    auto b = *state->CreateNewSaveSlot("B", 0);
    auto c = *state->CreateNewSaveSlot("C", 0);
    // Stamps are whole seconds: set them apart by hand, then play A, then B.
    Persistence::AllCreativeSlotsSaveModel list;
    // Edits the saved list behind the service's back; the service sees the new stamps only after
    // Restart.
    ASSERT_TRUE(storage->AllCreativeSlots().TryLoad(list));
    for (auto& s : list.Slots) s.LastPlayedTimestamp = 1000 + s.Number;
    list.Slots[0].LastPlayedTimestamp = 5000;  // A newest
    list.Slots[1].LastPlayedTimestamp = 6000;  // then B
    ASSERT_TRUE(storage->AllCreativeSlots().Save(list));
    Restart();
    // The stamps are 6000 for B, 5000 for A and 1000 + 2 = 1002 for C, hence this order, which
    // differs from the order of creation.
    EXPECT_EQ(Numbers(), (std::vector<int>{b.Number, a.Number, c.Number}));

    // The current time is far above the small stamps set by hand, so C moves from last place to
    // first.
    state->UseWorldSlot(c);
    EXPECT_EQ(Numbers().front(), c.Number) << "playing stamps the slot now";
    EXPECT_EQ(state->GetCurrentSaveSlot().Number, c.Number);
    Restart();
    EXPECT_EQ(Numbers().front(), c.Number) << "the stamp was saved with the list";
}

TEST_F(CreativeWorldStateTest, FirstPlayWritesAnEmptyWorldAndSavesKeepTheSlotsTime) {
    auto slot = *state->CreateNewSaveSlot("Hills", 1);
    // Choosing the slot comes first: GetWorldModel and SaveIsland take no slot and work on the
    // current one.
    state->UseWorldSlot(slot);
    Worlds::WorldModel model;
    ASSERT_TRUE(state->GetWorldModel(model));
    storage->WaitForWorldWrites();
    EXPECT_TRUE(state->SaveExists("saveslot" + std::to_string(slot.Number)));
    EXPECT_EQ(model.DudeGridPosition, glm::ivec3(0)) << "the generator places the player";
    EXPECT_TRUE(model.Chunks.empty());
    EXPECT_EQ(model.Seed, slot.Seed);
    EXPECT_EQ(model.BiomeTypeNumber, 1);
    EXPECT_EQ(model.WorldName, "Hills");

    // The empty world written by the first play does not count as a creative save, so the flag is
    // still set here.
    EXPECT_TRUE(state->IsTutorial);
    IslandSaveModel save("Hills", 3, 9, 4, {});
    save.Chunks = {IslandChunkSaveModel(5, {IslandChunkBlockSaveModel(0, 0, 1)})};
    // The time of day is passed beside the world, and must come back as the model's TimeOfDay
    // after the restart.
    state->SaveIsland(save, 777);
    storage->WaitForWorldWrites();
    EXPECT_FALSE(state->IsTutorial) << "a first creative save ends the tutorial for the run";

    Restart();
    EXPECT_FALSE(state->IsTutorial);
    // The new service has no slot chosen yet, so the only slot is picked again before its world is
    // read.
    state->UseWorldSlot(state->GetSaveSlots().front());
    ASSERT_TRUE(state->GetWorldModel(model));
    EXPECT_EQ(model.TimeOfDay, 777);
    // These are the three numbers given to the save above. A position other than zero comes back
    // as saved, while the first play gave zero.
    EXPECT_EQ(model.DudeGridPosition, glm::ivec3(3, 9, 4));
    ASSERT_EQ(model.Chunks.size(), 1u);
    EXPECT_EQ(model.Chunks[0].Index, 5);
}

TEST_F(CreativeWorldStateTest, DeleteRemovesExactlyThatSlotsFiles) {
    auto keep = *state->CreateNewSaveSlot("Keep", 0);
    auto gone = *state->CreateNewSaveSlot("Gone", 0);
    // Both slots get a world on disk, so the checks can tell a targeted delete from one that
    // clears the folder.
    WriteWorld(keep.FileName);
    WriteWorld(gone.FileName);
    // A file that belongs to no slot, placed beside the slots' own files, must survive too.
    const fs::path other = SlotsFolder() / "notes.txt";
    std::ofstream(other) << "mine";

    state->DeleteSave(gone);
    EXPECT_FALSE(state->SaveExists(gone.FileName));
    EXPECT_FALSE(fs::exists(storage->CreativeWorld().ChunkFolderPath(gone.FileName)));
    EXPECT_TRUE(state->SaveExists(keep.FileName));
    EXPECT_TRUE(fs::exists(storage->CreativeWorld().ChunkFolderPath(keep.FileName)));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(Numbers(), std::vector<int>{keep.Number});
    EXPECT_EQ(state->CreateNewSaveSlot("Again", 0)->FileName, gone.FileName) << "the number and file name are free again";
}

// A slot list from outside may name any file: only the slot's own number names its files.
TEST_F(CreativeWorldStateTest, ACraftedFileNameNeverPicksWhatIsDeleted) {
    const fs::path data = fs::path(dataDir.str());
    const fs::path precious = data / "precious";
    fs::create_directories(precious);
    std::ofstream(precious / "keep.txt") << "keep";
    // Slot 2 has files but no entry in the lists below, which name only slot 1.
    WriteWorld("saveslot2");

    // Covers relative paths, an absolute path, a valid name followed by steps upwards, and the
    // plain name of a different slot.
    for (const std::string crafted : {"../../../precious", "..", "/tmp", "saveslot2/../../..", "saveslot0"}) {
        SCOPED_TRACE(crafted);
        Persistence::AllCreativeSlotsSaveModel list;
        list.Slots = {CreativeSlotSaveModel(1, crafted, "Evil", 0, 1, 0, 1, 1)};
        ASSERT_TRUE(storage->AllCreativeSlots().Save(list));
        // The list is read when the service starts, so each crafted list needs a restart.
        Restart();
        ASSERT_EQ(state->GetSaveSlots().size(), 1u);
        // The name is rebuilt from the number: slot 1 becomes saveslot1, whatever the list said.
        EXPECT_EQ(state->GetSaveSlots()[0].FileName, "saveslot1");
        state->DeleteSave(state->GetSaveSlots()[0]);
        EXPECT_TRUE(fs::exists(precious / "keep.txt"));
        EXPECT_TRUE(state->SaveExists("saveslot2")) << "another slot's world stays";
    }
}

TEST_F(CreativeWorldStateTest, DeleteFollowsNoLink) {
    const fs::path outside = fs::path(dataDir.str()) / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    auto slot = *state->CreateNewSaveSlot("Linked", 0);
    WriteWorld(slot.FileName);
    const fs::path chunks = storage->CreativeWorld().ChunkFolderPath(slot.FileName);
    // The real folder has to go first, since a link cannot be created where something already
    // exists.
    fs::remove_all(chunks);
    fs::create_directory_symlink(outside, chunks);

    Engine::LogCapture log;
    state->DeleteSave(slot);
    // The link's target must keep its contents: deletion stops at the link and logs that the files
    // were left.
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_EQ(log.Count("not deleting the files"), 1);
    EXPECT_TRUE(state->GetSaveSlots().empty()) << "the slot itself still leaves the list";
}

TEST_F(CreativeWorldStateTest, DirectStartsKeepOneWorldPerSeed) {
    // With no slot number the seed decides: a slot with that seed is reused, otherwise a new one
    // is made.
    state->UseSlotForDirectStart(std::nullopt, 7);
    const auto first = state->GetCurrentSaveSlot();
    EXPECT_EQ(first.Seed, 7);
    Restart();
    state->UseSlotForDirectStart(std::nullopt, 7);
    EXPECT_EQ(state->GetCurrentSaveSlot().Number, first.Number) << "the same seed plays the same slot";
    Restart();
    state->UseSlotForDirectStart(std::nullopt, 8);
    EXPECT_NE(state->GetCurrentSaveSlot().Number, first.Number);
    Restart();
    // A given number wins over the seed, so 99 neither changes the slot nor creates another.
    state->UseSlotForDirectStart(first.Number, 99);
    EXPECT_EQ(state->GetCurrentSaveSlot().Seed, 7) << "--slot plays that slot, whatever the seed";
    // One slot for seed 7 and one for seed 8; the repeated and the numbered start added none.
    EXPECT_EQ(state->GetSaveSlots().size(), 2u);
}

}  // namespace
