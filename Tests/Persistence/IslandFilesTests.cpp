/*
 * Checks how island worlds are kept on disk: one file with the name, player cell and things, and
 * beside it a folder with a numbered file for each chunk. Some tests run the readers and writers
 * on memory buffers; the others save and load through the storage system, then examine the files
 * and log lines left in a temporary data folder. Saves are written in the background, so a test
 * waits for the writes before it reads those files itself, while loads and deletes must cope with
 * pending writes on their own. The last test kills a saving process again and again and expects
 * one consistent save each time.
 */
#include <condition_variable>
#include <csignal>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <mutex>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Persistence/PersistenceFixture.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/OldSaveAdapter.h"
#include "Scripts/Core/Persistence/SaveModels/BinaryReadWriteExtensions.h"

using namespace Tolvarin::Core::Persistence;
using namespace Tolvarin::Core::Persistence::SaveModels;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// World size in chunks. A chunk's index is x + 26 * (y + 10 * z), so one step up in y adds 26.
const glm::ivec3 ChunksCount(26, 10, 26);
// Chunk size in blocks. Its y value, 10, is what the old-save repair adds to the player's and each
// thing's height.
const glm::ivec3 ChunkDimension(16, 10, 16);

// Thing id 320 (0x0140) and block 867 (0x0363) both need two different bytes, so a swapped byte
// order cannot go unnoticed in the layout test.
IslandSaveModel SampleIsland() {
    return IslandSaveModel("Isle", glm::ivec3(1, 2, 3), {IslandThingSaveModel(320, 4, 5, 6, 2, 1, "7:3;;")},
                           {IslandChunkSaveModel(37, {IslandChunkBlockSaveModel(867, 3, 12)})});
}

Bytes IslandBytes(const IslandSaveModel& island) {
    Bytes out;
    Engine::ByteWriter w(out);
    BinaryReadWriteExtensions::WriteIsland(w, island);
    return out;
}

// A chunk takes 2 bytes plus 5 per block, so ChunkBytes(3, 2) is 12 bytes long.
Bytes ChunkBytes(std::uint16_t index, int blocks) {
    Bytes out;
    Engine::ByteWriter w(out);
    IslandChunkSaveModel chunk(index, {});
    // The cast wraps at 65536, so a chunk of 65537 blocks repeats position 0; that case is only
    // about the size.
    for (int i = 0; i < blocks; ++i) chunk.Blocks.emplace_back(static_cast<std::uint16_t>(i), 0, 7);
    BinaryReadWriteExtensions::WriteChunk(w, chunk);
    return out;
}

// Each test gets its own storage system on default settings, built once the base class has pointed
// the data path at the temporary folder.
class IslandFilesTest : public TestSupport::PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        settings = Settings();
        storage = std::make_unique<GamePersistenceSystem>(*settings);
    }
    void TearDown() override {
        // The storage goes first, while its settings and the installed save method still exist.
        storage.reset();
        PersistenceTest::TearDown();
    }
    WorldPersistence& World() { return storage->World(); }
    // The doubled slash matches the paths the storage builds. Path comparison works element by
    // element, so it does not disturb the equality checks.
    fs::path WorldDir() const { return dataDir.str() + "/CvnData/Saves/World//"; }
    // Returns the indices in load order, so a comparison with a list checks the order too. A
    // failed load is reported here, but the test goes on.
    std::vector<std::uint16_t> LoadedIndices(const std::string& name) {
        IslandSaveModel island;
        EXPECT_TRUE(World().TryLoadIsland(name, island));
        std::vector<std::uint16_t> out;
        for (const auto& c : island.Chunks) out.push_back(c.Index);
        return out;
    }

    // Declared before storage and so destroyed after it, because the storage is built from a
    // reference to these settings.
    std::unique_ptr<PersistenceSettingsData> settings;
    std::unique_ptr<GamePersistenceSystem> storage;
};

}  // namespace

// The expected bytes are written by hand. A round trip alone would still pass if reader and writer
// changed together, yet players' existing saves would no longer load.
TEST_F(IslandFilesTest, IslandAndChunkFilesMatchTheLayoutByteForByte) {
    World().SaveIsland("Isle", SampleIsland());
    // Without this wait the files below might not be written yet.
    World().WaitForWrites();
    // Island: name (length 4, "Isle"), player cell x y z (int32 LE), then one thing:
    // id 320 (uint16 LE), cell 4 5 6, orientation 2, status 1, data (length 5, "7:3;;").
    Bytes island = {4, 'I', 's', 'l', 'e', 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0x40, 0x01, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0,
                    2, 1, 5, '7', ':', '3', ';', ';'};
    // No count is stored in front of the things: 5 bytes of name, 12 of position and 22 for the
    // one thing make 39.
    EXPECT_EQ(ReadBytes(WorldDir() / "Isle.save"), island);
    // Chunk 37: index (uint16 LE), then block 867 (uint16 LE), orientation 3, block id 12 (uint16 LE).
    Bytes chunk = {37, 0, 0x63, 0x03, 3, 12, 0};
    // Blocks have no count either; they follow the index up to the end of the file.
    EXPECT_EQ(ReadBytes(WorldDir() / "Isle" / "37.save"), chunk);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Saving Isle ..."));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Chunks saved: 1"));

    IslandSaveModel back;
    ASSERT_TRUE(World().TryLoadIsland("Isle", back));
    EXPECT_EQ(back.WorldName, "Isle");
    EXPECT_EQ(back.DudePositionZ, 3);
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(back.Things.size(), 1u);
    EXPECT_EQ(back.Things[0].AdditionalData, "7:3;;");
    EXPECT_EQ(back.Things[0].Orientation, 2);
    ASSERT_EQ(back.Chunks.size(), 1u);
    EXPECT_EQ(back.Chunks[0].Blocks[0].BlockIndex, 867);
    EXPECT_EQ(back.Chunks[0].Blocks[0].BlockId, 12);
    EXPECT_TRUE(log.Contains("Loading island save: Isle.save ..."));
    EXPECT_TRUE(log.Contains("Island save successfully loaded."));
}

TEST_F(IslandFilesTest, LayoutEdges) {
    // One length byte and 7 letters make 8, and three 4-byte coordinates make 12.
    EXPECT_EQ(IslandBytes(IslandSaveModel("Islands", 0, 0, 0, {})).size(), 8u + 12u) << "7-byte name: one length byte";
    Bytes longName = IslandBytes(IslandSaveModel(std::string(200, 'n'), 0, 0, 0, {}));
    // Name lengths are stored seven bits at a time, low bits first, with the top bit meaning that
    // more follows. For 200 the low bits are 72 (0x48), plus 0x80 gives 0xC8, and 200 >> 7 leaves
    // 1.
    EXPECT_EQ(longName[0], 0xC8);
    EXPECT_EQ(longName[1], 0x01);
    // Without blocks only the two index bytes remain.
    EXPECT_EQ(ChunkBytes(5, 0).size(), 2u);

    Bytes empty = IslandBytes(IslandSaveModel("A", 9, 8, 7, {}));
    Engine::ByteReader r(empty);
    IslandSaveModel island;
    std::string error;
    ASSERT_TRUE(BinaryReadWriteExtensions::ReadIsland(r, island, error)) << error;
    // Data that ends right after the position is a valid island with no things, not a truncated
    // one.
    EXPECT_TRUE(island.Things.empty());
    EXPECT_EQ(island.DudePositionX, 9);

    // An empty chunk array writes the island file only.
    World().SaveIsland("Bare", IslandSaveModel("Bare", 0, 0, 0, {}));
    World().WaitForWrites();
    EXPECT_TRUE(fs::exists(WorldDir() / "Bare.save"));
    EXPECT_FALSE(fs::exists(WorldDir() / "Bare"));
    EXPECT_FALSE(log.Contains("Chunks saved"));
}

// Each limit is tested on both sides or with a plainly impossible value, and a refused entry must
// make the reader return false instead of handing back a partial record as good.
TEST_F(IslandFilesTest, ReadersBoundEveryLengthAndRefuseCutEntries) {
    Bytes good = IslandBytes(SampleIsland());
    // An otherwise valid island, so the length of the thing's data alone decides the outcome.
    auto withData = [](std::size_t bytes) {
        return IslandBytes(IslandSaveModel("I", 0, 0, 0, {IslandThingSaveModel(1, 0, 0, 0, 0, 0, std::string(bytes, 'd'))}));
    };
    // The 10-byte cut ends one byte into the player's y. The bytes FF FF FF FF 07 decode to a name
    // length of 2147483647 with nothing behind it. In the UTF-8 case C3 opens a two-byte character
    // that 28 cannot continue. Positions are accepted up to 1048576 (1 << 20) in either direction.
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
    } cases[] = {
        {"the sample", good, true},
        {"additional data of 64 KiB", withData(65536), true},
        {"additional data over 64 KiB", withData(65537), false},
        {"name of 256 bytes", IslandBytes(IslandSaveModel(std::string(256, 'n'), 0, 0, 0, {})), true},
        {"name of 257 bytes", IslandBytes(IslandSaveModel(std::string(257, 'n'), 0, 0, 0, {})), false},
        {"cut inside the position", Bytes(good.begin(), good.begin() + 10), false},
        {"cut inside a thing", Bytes(good.begin(), good.end() - 1), false},
        {"name length past the end", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, false},
        {"name not UTF-8", Bytes{2, 0xC3, 0x28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"empty file", Bytes{}, false},
        // The old-save repair adds a chunk's height: positions far outside any world are damage.
        {"player at the largest position", IslandBytes(IslandSaveModel("I", 0, 2147483647, 0, {})), false},
        {"thing far below the world", IslandBytes(IslandSaveModel("I", 0, 0, 0, {IslandThingSaveModel(1, 0, -2000000, 0, 0, 0, "")})), false},
        {"player at the bound", IslandBytes(IslandSaveModel("I", 1 << 20, -(1 << 20), 0, {})), true},
    };
    for (const Case& c : cases) {
        Engine::ByteReader r(c.bytes);
        IslandSaveModel island;
        std::string error;
        EXPECT_EQ(BinaryReadWriteExtensions::ReadIsland(r, island, error), c.ok) << c.name << ": " << error;
    }
    // Twelve bytes; dropping the last two takes the second block's id and leaves that block with 3
    // of its 5 bytes.
    Bytes chunk = ChunkBytes(3, 2);
    // Block positions are 16-bit, so a chunk has at most 65536 different ones. That is 2 + 5 *
    // 65536 = 327682 bytes, and one block more must be refused.
    struct ChunkCase {
        const char* name;
        Bytes bytes;
        bool ok;
    } chunkCases[] = {
        {"two blocks", chunk, true},
        {"cut inside a block", Bytes(chunk.begin(), chunk.end() - 2), false},
        {"cut inside the index", Bytes{3}, false},
        {"largest possible chunk", ChunkBytes(1, 65536), true},
        {"larger than any chunk", ChunkBytes(1, 65537), false},
    };
    for (const ChunkCase& c : chunkCases) {
        Engine::ByteReader r(c.bytes);
        IslandChunkSaveModel out;
        std::string error;
        EXPECT_EQ(BinaryReadWriteExtensions::ReadChunk(r, out, error), c.ok) << c.name << ": " << error;
    }
}

// A bad chunk file costs only that chunk and the island still loads; a bad island file fails the
// load. Either way the file is renamed, so its bytes survive later saves.
TEST_F(IslandFilesTest, DamagedIslandAndChunkFilesAreSkippedAndKeptAside) {
    World().SaveIsland("Isle", IslandSaveModel("Isle", glm::ivec3(0), {}, {IslandChunkSaveModel(1, {}), IslandChunkSaveModel(2, {})}));
    World().WaitForWrites();
    // Three blocks make 17 bytes, here cut to 16. Two blocks are still complete, but the chunk is
    // dropped whole.
    Bytes cut = ChunkBytes(2, 3);
    cut.pop_back();
    WriteBytes(WorldDir() / "Isle" / "2.save", cut);
    // One byte over the limit, so it is refused for its size.
    WriteBytes(WorldDir() / "Isle" / "3.save", Bytes(BinaryReadWriteExtensions::MaxChunkFileBytes + 1, 0));
    EXPECT_EQ(LoadedIndices("Isle"), (std::vector<std::uint16_t>{1}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to read chunk from a file. Exception: 2.save"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "larger than any chunk"));
    EXPECT_TRUE(fs::exists(WorldDir() / "Isle" / "2.save.damaged-1"));
    EXPECT_TRUE(fs::exists(WorldDir() / "Isle" / "3.save.damaged-1"));

    // The file has 17 bytes: 5 for the name and 12 for the position. Taking off three cuts into
    // the player's z.
    Bytes island = ReadBytes(WorldDir() / "Isle.save");
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {{"truncated", Bytes(island.begin(), island.end() - 3)}, {"empty", Bytes{}}, {"garbage", Bytes(40, 0xEE)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept files are numbered, so the earlier ones must go for each case to find its copy
        // under damaged-1.
        for (const auto& p : FilesNamed("Isle.save.damaged")) fs::remove(p);
        WriteBytes(WorldDir() / "Isle.save", c.bytes);
        IslandSaveModel loaded;
        EXPECT_FALSE(World().TryLoadIsland("Isle", loaded));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to load island. Exception: "));
        EXPECT_FALSE(fs::exists(WorldDir() / "Isle.save")) << "the caller may build the island anew without overwriting it";
        ASSERT_TRUE(fs::exists(WorldDir() / "Isle.save.damaged-1"));
        EXPECT_EQ(ReadBytes(WorldDir() / "Isle.save.damaged-1"), c.bytes);
    }
    // A missing island also returns false, but it is logged as absent and not as an error.
    IslandSaveModel none;
    EXPECT_FALSE(World().TryLoadIsland("Nowhere", none));
    EXPECT_TRUE(log.Contains("No island save: Nowhere.save"));
}

TEST_F(IslandFilesTest, ChunkFilesAreReadInNumericOrderAndOnlyByTheirNumber) {
    // Saved without chunks, so no chunk folder is made; WriteBytes creates it for the files below.
    World().SaveIsland("Isle", IslandSaveModel("Isle", 0, 0, 0, {}));
    fs::path dir = WorldDir() / "Isle";
    WriteBytes(dir / "10.save", ChunkBytes(10, 1));
    WriteBytes(dir / "9.save", ChunkBytes(9, 1));
    WriteBytes(dir / "100.save", ChunkBytes(100, 1));
    // The decoys hold contents that would show up if they were read: five blocks instead of one,
    // or the chunk indices 4, 11 and 13, which the expected list lacks.
    WriteBytes(dir / "010.save", ChunkBytes(10, 5));     // not a canonical number
    WriteBytes(dir / "9.save.tmp", ChunkBytes(9, 5));    // a write cut short
    WriteBytes(dir / "70000.save", ChunkBytes(4, 1));    // beyond any chunk index
    WriteBytes(dir / "notes.save", ChunkBytes(11, 1));
    WriteBytes(dir / "12.save", ChunkBytes(13, 1));      // holds another chunk
    IslandSaveModel island;
    ASSERT_TRUE(World().TryLoadIsland("Isle", island));
    std::vector<std::uint16_t> indices;
    for (const auto& c : island.Chunks) indices.push_back(c.Index);
    // Sorted as text, the names would give 10, 100, 9.
    EXPECT_EQ(indices, (std::vector<std::uint16_t>{9, 10, 100}));
    EXPECT_EQ(island.Chunks[1].Blocks.size(), 1u) << "010.save never stands in for 10.save";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Skipped chunk file 12.save: it holds chunk 13"));
    EXPECT_TRUE(fs::exists(dir / "12.save.damaged-1")) << "so a later save of chunk 12 cannot overwrite it";
}

// Thing 320 is the boat here. If it lies at y 5 or lower, the save counts as old, and its chunks,
// things and player all move up by one chunk.
TEST_F(IslandFilesTest, TheOldSaveRepairMovesBoatsAtFiveAndNotAtSix) {
    // The -3 shows that the rule is a threshold and not a match on exactly 5.
    for (int boatY : {5, 6, -3}) {
        SCOPED_TRACE("boat at y " + std::to_string(boatY));
        // Chunk (2, 0, 1) -> index 2 + 26 * (0 + 10 * 1) = 262; chunk (2, 9, 1) is in the top layer.
        IslandSaveModel save("Isle", 7, 8, 9,
                             {IslandThingSaveModel(12, 1, 2, 3, 0, 0, ""), IslandThingSaveModel(320, 4, boatY, 6, 0, 0, "")});
        // The second index is 496. Moved up it would become 522, which is also the index of chunk
        // (2, 0, 2), so a top-layer chunk has to be dropped or it would reappear in another
        // column.
        save.SetChunks({IslandChunkSaveModel(262, {}), IslandChunkSaveModel(2 + 26 * (9 + 10 * 1), {})});
        bool moved = OldSaveAdapter::TryMoveOneChunkUp(save, ChunksCount, ChunkDimension);
        EXPECT_EQ(moved, boatY <= 5);
        if (!moved) {
            // A refused repair must leave the model as it was: no height changed and no chunk
            // dropped.
            EXPECT_EQ(save.DudePositionY, 8);
            EXPECT_EQ(save.Chunks.size(), 2u);
            continue;
        }
        // The player goes from 8 to 18 and thing 12 from 2 to 12, both by the chunk height of 10.
        EXPECT_EQ(save.DudePositionY, 18);
        EXPECT_EQ(save.Things[0].GridPositionY, 12);
        EXPECT_EQ(save.Things[1].GridPositionY, boatY + 10);
        ASSERT_EQ(save.Chunks.size(), 1u) << "the top-layer chunk would leave the world";
        // 262 + 26 = 288.
        EXPECT_EQ(save.Chunks[0].Index, 2 + 26 * (1 + 10 * 1));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Fixing Isle save. Move chunks, things and dude one chunk up."));
    }
    // Thing 12 lies at height 0 and still triggers nothing; only a boat does.
    IslandSaveModel noBoat("Isle", 0, 0, 0, {IslandThingSaveModel(12, 0, 0, 0, 0, 0, "")});
    EXPECT_FALSE(OldSaveAdapter::TryMoveOneChunkUp(noBoat, ChunksCount, ChunkDimension));
}

TEST_F(IslandFilesTest, SavingARepairedIslandReplacesTheWholeChunkFolder) {
    // The boat at y 5 qualifies for the repair. Chunk 0 has one block and chunk 26 none, so their
    // contents can be told apart after the move.
    IslandSaveModel old("Isle", glm::ivec3(0), {IslandThingSaveModel(320, 0, 5, 0, 0, 0, "")},
                        {IslandChunkSaveModel(0, {IslandChunkBlockSaveModel(1, 0, 5)}), IslandChunkSaveModel(26, {})});
    World().SaveIsland("Isle", old);
    IslandSaveModel loaded;
    // There is no wait after the save, so the load has to deliver it even if the writer is still
    // busy.
    ASSERT_TRUE(World().TryLoadIsland("Isle", loaded));
    ASSERT_TRUE(OldSaveAdapter::TryMoveOneChunkUp(loaded, ChunksCount, ChunkDimension));
    // An ordinary save leaves the files of chunks it was not given in place, which would keep
    // 0.save here. After the repair the folder's old contents must go.
    World().SaveIsland("Isle", loaded);
    // Chunk 0 moved to 26 and 26 to 52; no stale file of the lowest layer is left.
    EXPECT_EQ(LoadedIndices("Isle"), (std::vector<std::uint16_t>{26, 52}));
    IslandSaveModel again;
    ASSERT_TRUE(World().TryLoadIsland("Isle", again));
    EXPECT_EQ(again.Chunks[0].Blocks.size(), 1u) << "chunk 26 now holds what chunk 0 held";
    // The boat now lies at 15, above the threshold of 5. Were it still eligible, each load would
    // lift the island by another chunk.
    EXPECT_FALSE(OldSaveAdapter::TryMoveOneChunkUp(again, ChunksCount, ChunkDimension)) << "the repair runs once";
    EXPECT_TRUE(FilesNamed(".tmp").empty());
}

// Rebuilds by hand the moment between the two renames of a swap: the old folder is already set
// aside, the new one is not yet in place, and there is no Isle folder.
TEST_F(IslandFilesTest, AnInterruptedFolderSwapIsFinishedOnLoad) {
    World().SaveIsland("Isle", IslandSaveModel("Isle", 0, 0, 0, {}));
    World().WaitForWrites();
    WriteBytes(WorldDir() / "Isle.old.tmp" / "1.save", ChunkBytes(1, 1));
    WriteBytes(WorldDir() / "Isle.tmp" / "27.save", ChunkBytes(27, 1));
    // The new folder wins: chunk 27 is loaded, and chunk 1 goes away with the old folder.
    EXPECT_EQ(LoadedIndices("Isle"), (std::vector<std::uint16_t>{27}));
    EXPECT_FALSE(fs::exists(WorldDir() / "Isle.old.tmp"));
}

TEST_F(IslandFilesTest, DeletingAWorldOrTheSurvivalFolderWaitsForTheWriter) {
    // Sixty chunk files give the writer enough work that the delete is likely to arrive while it
    // is still writing.
    std::vector<IslandChunkSaveModel> chunks;
    for (int i = 0; i < 60; ++i) chunks.emplace_back(static_cast<std::uint16_t>(i), std::vector<IslandChunkBlockSaveModel>(50));
    World().SaveIsland("Isle", IslandSaveModel("Isle", glm::ivec3(0), {}, chunks));
    // Called without a wait on purpose. If the delete did not wait by itself, the writer could
    // create files again after it.
    World().Delete("Isle");
    EXPECT_FALSE(fs::exists(WorldDir() / "Isle.save"));
    EXPECT_FALSE(fs::exists(WorldDir() / "Isle")) << "no chunk file is written after the delete";
    // The pending save was carried through before the delete, not cancelled.
    EXPECT_TRUE(log.Contains("Chunks saved: 60"));

    World().SaveIsland("Isle", IslandSaveModel("Isle", glm::ivec3(0), {}, chunks));
    storage->DeleteSurvivalSave();
    EXPECT_FALSE(fs::exists(dataDir.str() + "/CvnData/Saves"));

    // Creative worlds have their own store and folder, so the same rule is checked there.
    storage->CreativeWorld().SaveIsland("saveslot1", IslandSaveModel("saveslot1", glm::ivec3(0), {}, chunks));
    storage->CreativeWorld().Delete("saveslot1");
    EXPECT_FALSE(fs::exists(dataDir.str() + "/CvnData/CreativeMode/Slots/saveslot1"));
}

// Checks two things together: chunks missing from a save keep their earlier file, and replaced
// files are reused instead of piling up.
TEST_F(IslandFilesTest, SavesWriteOverWhatTheLastSaveReplaced) {
    // Save g: chunks 0..79 (every third one left out after the first), each holding g blocks.
    auto save = [](int g) {
        std::vector<IslandChunkSaveModel> chunks;
        // 27 of the 80 indices are multiples of three, so the second and third save write 53
        // chunks each.
        for (int i = 0; i < 80; ++i)
            if (g == 1 || i % 3 != 0)
                chunks.emplace_back(static_cast<std::uint16_t>(i), std::vector<IslandChunkBlockSaveModel>(static_cast<std::size_t>(g)));
        return IslandSaveModel("Isle", glm::ivec3(g, 0, 0), {}, chunks);
    };
    for (int g = 1; g <= 3; ++g) {
        World().SaveIsland("Isle", save(g));
        World().WaitForWrites();
        // The files a save replaced wait to be written over by the next one, no more of
        // them than a save writes; nothing else is left.
        const auto spares = FilesNamed(".tmp");
        // The first save had nothing to replace.
        if (g == 1) EXPECT_TRUE(spares.empty());
        else {
            ASSERT_EQ(spares.size(), 1u);
            EXPECT_EQ(spares[0], WorldDir() / "Isle" / "replaced.tmp");
            // A default-constructed directory_iterator is the end marker, so the distance is the
            // number of entries.
            EXPECT_LE(std::distance(fs::directory_iterator(spares[0]), fs::directory_iterator()), 80);
        }
    }
    IslandSaveModel island;
    ASSERT_TRUE(World().TryLoadIsland("Isle", island));
    // The load removed the spares folder, so the 80 entries counted next are the chunk files
    // alone.
    EXPECT_TRUE(FilesNamed(".tmp").empty()) << "a load starts without spares";
    EXPECT_EQ(std::distance(fs::directory_iterator(WorldDir() / "Isle"), fs::directory_iterator()), 80);
    EXPECT_EQ(island.DudePositionX, 3);
    ASSERT_EQ(island.Chunks.size(), 80u);
    // Chunk 3 still has its one block from the first save, while chunk 4 has three from the last.
    for (const auto& chunk : island.Chunks)
        EXPECT_EQ(chunk.Blocks.size(), chunk.Index % 3 == 0 ? 1u : 3u) << "chunk " << chunk.Index;
}

TEST_F(IslandFilesTest, AFailedChunkWriteIsReportedBackOnTheMainThread) {
    // Stands in for the main thread's queue: the worker posts, the test drains.
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> queue;
    // Called on the writer thread, hence the lock; the notify wakes the wait further down.
    storage->SetMainThreadPost([&](std::function<void()> action) {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(action));
        posted.notify_all();
    });
    std::vector<std::uint16_t> notSaved;
    std::string world;
    auto sub = World().ChunksNotSaved().Subscribe([&](const std::string& name, const std::vector<std::uint16_t>& indices) {
        world = name;
        notSaved = indices;
    });
    // A folder where chunk 5's file belongs makes that one write fail.
    fs::create_directories(WorldDir() / "Isle" / "5.save" / "x");
    World().SaveIsland("Isle", IslandSaveModel("Isle", glm::ivec3(0), {}, {IslandChunkSaveModel(4, {}), IslandChunkSaveModel(5, {})}));
    std::vector<std::function<void()>> batch;
    {
        std::unique_lock lock(mutex);
        // The condition covers a post that came before the wait began, as well as spurious
        // wakeups.
        posted.wait(lock, [&] { return !queue.empty(); });
        // Taken out under the lock and run without it, so an action may post again without
        // deadlock.
        batch.swap(queue);
    }
    EXPECT_TRUE(notSaved.empty()) << "nothing is raised off the main thread";
    // The event is raised only here, on the test's own thread.
    for (auto& action : batch) action();
    EXPECT_EQ(world, "Isle");
    // Chunk 4 could have been written, yet it is reported as well, so the game can mark both for
    // the next save.
    EXPECT_EQ(notSaved, (std::vector<std::uint16_t>{4, 5})) << "a save commits whole or is handed back whole";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to save chunk to a file. Exception: "));
    World().WaitForWrites();
    EXPECT_FALSE(log.Contains("Chunks saved:"));
}

// Saving, loading, checking and deleting must all refuse such a name. The two .tmp names would
// collide with the folders used during a swap.
TEST_F(IslandFilesTest, WorldNamesCannotChooseAPathOutsideTheSaveFolder) {
    for (const char* name : {"../Escaped", "a/b", "..", "", "back\\slash", "Escaped.tmp", "Escaped.old.tmp"}) {
        SCOPED_TRACE(name);
        World().SaveIsland(name, IslandSaveModel(name, 0, 0, 0, {}));
        IslandSaveModel island;
        EXPECT_FALSE(World().TryLoadIsland(name, island));
        EXPECT_FALSE(World().SaveExists(name));
        World().Delete(name);
    }
    // From the world folder, ../Escaped would have landed here, one level up.
    EXPECT_FALSE(fs::exists(dataDir.str() + "/CvnData/Saves/Escaped.save"));
    EXPECT_TRUE(FilesNamed("Escaped").empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to save island to a file. Exception: '../Escaped' is not a plain file name"));
}

namespace {

// Save g writes two of eight chunks, each holding one block of id g, and the player at x = g.
std::vector<std::uint16_t> ChunksOfSave(int g) {
    // Save 1 writes chunks 1 and 4, save 2 writes 2 and 7, save 3 writes 3 and 2. The two never
    // coincide, since g and 3g + 1 always differ by an odd number.
    return {static_cast<std::uint16_t>(g % 8), static_cast<std::uint16_t>((g * 3 + 1) % 8)};
}
// The number g is stored in the player's x, the thing's x and the block ids, so a mix of two saves
// can be recognised.
IslandSaveModel Save(int g) {
    std::vector<IslandChunkSaveModel> chunks;
    for (std::uint16_t c : ChunksOfSave(g))
        chunks.emplace_back(c, std::vector<IslandChunkBlockSaveModel>{IslandChunkBlockSaveModel(1, 0, static_cast<std::uint16_t>(g))});
    return IslandSaveModel("Isle", glm::ivec3(g, 0, 0), {IslandThingSaveModel(7, g, 0, 0, 0, 0, "")}, chunks);
}

}  // namespace

// Each round forks a process that saves without pause, kills it at a varying moment and loads what
// is left. The next round continues on the same files.
TEST_F(IslandFilesTest, AWorldKilledWhileSavingLoadsAsOneWholeSave) {
    // next is the number of the first save the coming child makes.
    int next = 1, loadsChecked = 0;
    for (int kill = 0; kill < 25; ++kill) {
        // A fork copies only the calling thread, so a lock held by a writer thread would stay
        // locked in the child.
        storage.reset();  // no writer thread while forking
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            GamePersistenceSystem writer(*settings);
            // Has no end of its own: the child runs until it is killed or can no longer report.
            for (int g = next;; ++g) {
                writer.World().SaveIsland("Isle", Save(g));
                writer.World().WaitForWrites();
                // The byte goes out after the wait, so it stands for a finished save. _exit keeps
                // the child from running the test framework's cleanup.
                if (write(done[1], "s", 1) != 1) _exit(1);  // one more save made
            }
        }
        // With the parent's copy of the write end closed, the read below returns 0 if the child
        // dies early instead of blocking forever.
        close(done[1]);
        // However loaded the machine, the kill lands after a whole save, somewhere in a later one.
        char made;
        ASSERT_EQ(read(done[0], &made, 1), 1);
        // Spreads the kills over 0 to 15 ms: round 0 waits 0 microseconds, round 1 waits 7919,
        // round 2 waits 838.
        usleep(static_cast<useconds_t>((kill * 7919) % 15000));
        ::kill(child, SIGKILL);
        close(done[0]);
        int status = 0;
        // The child must be gone before a new storage opens the same files.
        waitpid(child, &status, 0);
        storage = std::make_unique<GamePersistenceSystem>(*settings);

        IslandSaveModel island;
        ASSERT_TRUE(World().TryLoadIsland("Isle", island)) << "once saved, a world always loads";
        const int g = island.DudePositionX;
        // The world may not fall back behind the save found in the previous round.
        ASSERT_GE(g, next - 1);
        ASSERT_EQ(island.Things.size(), 1u);
        EXPECT_EQ(island.Things[0].GridPositionX, g);
        // Each chunk holds what the last save up to g wrote into it, and no later one.
        std::map<std::uint16_t, int> expected;
        // Replays the saves in order, later ones overwriting earlier ones. After save 3, chunk 1
        // and 4 hold 1, chunk 7 holds 2, and chunks 2 and 3 hold 3.
        for (int earlier = 1; earlier <= g; ++earlier)
            for (std::uint16_t c : ChunksOfSave(earlier)) expected[c] = earlier;
        std::map<std::uint16_t, int> found;
        for (const auto& chunk : island.Chunks) {
            ASSERT_EQ(chunk.Blocks.size(), 1u);
            found[chunk.Index] = chunk.Blocks[0].BlockId;
        }
        EXPECT_EQ(found, expected) << "after save " << g;
        // Later rounds build on this world, so they would only repeat the failure.
        if (HasFailure()) break;
        ++loadsChecked;
        // Continues the numbering without a gap, which keeps the replay from save 1 valid.
        next = g + 1;
    }
    EXPECT_EQ(loadsChecked, 25);
    EXPECT_GT(next, 25) << "the saves went on between the kills";
    EXPECT_TRUE(FilesNamed(".tmp").empty());
}
