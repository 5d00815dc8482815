// The island tool: rebuilding a committed island gives the same bytes, and the sand
// skirt merges into the chunk records the design already has.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/Generation/IslandDataUnderwaterGenerator.h"
#include "Scripts/Game/Generation/IslandDesigner.h"
#include "Scripts/Game/Generation/MeshVoxelizator.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Tolvarin::Core;
using Persistence::SaveModels::IslandChunkBlockSaveModel;
using Persistence::SaveModels::IslandChunkSaveModel;

// Adds nothing of its own; the asset loader that the rebuild test uses comes from the base
// fixture.
class IslandTool : public TestSupport::RuntimeFixture {};

// Builds the island from its design and compares both outputs, the asset text and the chunk bytes,
// with the files in the source tree. The comparison is exact, so even a change in number
// formatting or chunk order makes it fail.
TEST_F(IslandTool, RebuildingTheTutorialIslandGivesTheCommittedBytes) {
    std::string text;
    ASSERT_TRUE(Engine::Files::ReadAll(TOLVARIN_SOURCE_DIR "/Tools/islandtool/designs/TutorialIsland.json", text));
    auto* settings = assets->Load<Worlds::Data::WorldSettingsData>("World/SurvivalWorldSettings.json");
    ASSERT_NE(settings, nullptr);
    auto result = Tolvarin::Game::Generation::BuildIsland(nlohmann::json::parse(text), *assets, *settings);
    ASSERT_TRUE(result.Error.empty()) << result.Error;
    std::string committed;
    // The builder returns paths relative to the data folder, so the same result names the files to
    // compare with.
    ASSERT_TRUE(Engine::Files::ReadAll(std::string(TOLVARIN_SOURCE_DIR "/Assets/Data/") + result.AssetPath, committed));
    EXPECT_EQ(result.AssetJson, committed) << "run build/*/Tools/islandtool/islandtool after changing a design";
    std::vector<std::uint8_t> chunks;
    ASSERT_TRUE(Engine::Files::ReadAll(std::string(TOLVARIN_SOURCE_DIR "/Assets/Data/") + result.ChunksPath, chunks));
    // Compared as one bool, so a failure prints the short message and not the contents of two byte
    // vectors.
    EXPECT_TRUE(result.ChunksBytes == chunks) << "the chunk file differs";
}

TEST_F(IslandTool, TheSandSkirtMergesIntoExistingChunkRecords) {
    // Two chunks high, so the skirt under a block of layer 1 falls into layer 0.
    Worlds::WorldGrid grid({2, 2, 2}, {4, 4, 4});
    // A chunk is four cells high, so y 0 to 3 is layer 0 and y 4 to 7 is layer 1. The block at y 4
    // therefore has its underside on the border, and its skirt starts at y 3 in the other chunk.
    const std::uint16_t layer1 = grid.ChunkIndex({0, 1, 0});
    const std::uint16_t layer0 = grid.ChunkIndex({0, 0, 0});
    // A block at (1, 4, 1): bottom row of layer 1. Layer 0 already holds a designed block at (1, 3, 2).
    std::vector<IslandChunkSaveModel> chunks = {
        IslandChunkSaveModel(layer1, {IslandChunkBlockSaveModel(grid.CellIndex({1, 0, 1}), 0, 1)}),
        IslandChunkSaveModel(layer0, {IslandChunkBlockSaveModel(grid.CellIndex({1, 3, 2}), 2, 9)}),
    };
    Worlds::Generation::IslandDataUnderwaterGenerator generator;
    // A depth of 1 gives two levels of floor, at y 3 and y 2.
    generator._floorDepth = 1;
    const int touched = generator.GenerateUnderwaterChunks(chunks, grid, 5, [](std::uint16_t) { return false; });
    // Only layer 0 receives sand, so one chunk counts as touched even though the design has two.
    EXPECT_EQ(touched, 1);
    ASSERT_EQ(chunks.size(), 2u) << "no second record for a chunk index the design has";
    // The record for layer 0 was second in the list and must still be second, with its designed
    // block first and the sand appended after it.
    const auto& floor = chunks[1].Blocks;
    EXPECT_EQ(floor[0].BlockId, 9) << "the designed block keeps its cell";
    EXPECT_EQ(floor[0].Orientation, 2);
    // Level 0: the seed (1, 3, 1) and its four neighbours, the designed (1, 3, 2) kept;
    // level 1 one lower and one further out; (−1, …) cells leave the world.
    std::set<std::uint16_t> cells;
    // insert reports false for a cell already in the set, so this also catches sand laid over the
    // designed block as a second record.
    for (const auto& b : floor) EXPECT_TRUE(cells.insert(b.BlockIndex).second) << "one block per cell";
    EXPECT_TRUE(cells.count(grid.CellIndex({1, 3, 1})));
    EXPECT_TRUE(cells.count(grid.CellIndex({0, 3, 1})));
    // One level down the skirt may run two cells from the seed, so z reaches 1 + 2 = 3. On the top
    // level the same distance, x = 1 + 2 = 3, is too far, which the last check shows.
    EXPECT_TRUE(cells.count(grid.CellIndex({1, 2, 3})));
    EXPECT_FALSE(cells.count(grid.CellIndex({3, 3, 1}))) << "the top level reaches one cell out, no further";
}

TEST_F(IslandTool, EmptyChunkRecordsAreDroppedWithAWarning) {
    Worlds::Data::IslandData island;
    island.Chunks = {IslandChunkSaveModel(1, {}), IslandChunkSaveModel(2, {IslandChunkBlockSaveModel(0, 0, 1)}),
                     IslandChunkSaveModel(3, {})};
    // Has to exist before the call whose messages it should catch.
    Engine::LogCapture log;
    EXPECT_EQ(island.RemoveEmptyChunks(), 2);
    ASSERT_EQ(island.Chunks.size(), 1u);
    EXPECT_EQ(island.Chunks[0].Index, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Empty chunks count: 2!"));
    // A second pass finds nothing to drop and keeps the remaining chunk, yet still logs its count
    // of 0.
    EXPECT_EQ(island.RemoveEmptyChunks(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Empty chunks count: 0!"));
}

// First proves that a well-formed file survives writing and reading, so that the refusals below
// come from the damage and not from the sample.
TEST_F(IslandTool, ADamagedChunkFileIsRefused) {
    const auto good = Worlds::Data::IslandData::WriteChunksFile(
        {IslandChunkSaveModel(4, {IslandChunkBlockSaveModel(3, 1, 2), IslandChunkBlockSaveModel(7, 0, 5)})});
    std::vector<IslandChunkSaveModel> chunks;
    std::string error;
    ASSERT_TRUE(Worlds::Data::IslandData::ReadChunksFile(good, chunks, error)) << error;
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].Blocks[1].BlockId, 5);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto cut = good;
    // Two bytes short leaves the header whole and the last block incomplete.
    cut.resize(good.size() - 2);
    auto doubled = good;
    // Both halves are valid on their own, so only a check for a repeated chunk index can refuse
    // this one.
    doubled.insert(doubled.end(), good.begin(), good.end());
    auto badOrientation = good;
    // The first block starts after a six-byte header, and its orientation follows two bytes into
    // it. The length stays right, so the value itself has to be checked.
    badOrientation[6 + 2] = 7;
    const Case cases[] = {{"cut inside a block", cut}, {"a chunk twice", doubled}, {"an orientation of 7", badOrientation},
                          {"cut inside a header", {4, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Worlds::Data::IslandData::ReadChunksFile(c.bytes, chunks, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

namespace {

// A pyramid wound outward: corner points inside fill, points beside, above or
// below it stay empty.
TEST(MeshVoxelizatorTest, CornerPointsInsideAClosedMeshAreFilled) {
    using Tolvarin::Game::Generation::MeshVoxelizator;
    // Two triangles close the base and four form the sides. The half-unit corners and the slightly
    // shifted tip keep whole-number test points off the edges and away from the tip's axis.
    Tolvarin::Core::Worlds::GeneratedMeshModel pyramid(
        {{-4.5f, 0, -4.5f}, {4.5f, 0, -4.5f}, {4.5f, 0, 4.5f}, {-4.5f, 0, 4.5f}, {0.3f, 9.3f, 0.2f}},
        {0, 1, 2, 0, 2, 3, 0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0}, {});
    struct Case {
        glm::vec3 point;
        bool inside;
    };
    // The points near the surface are the telling ones. At y 8 the pyramid is still about 1.26
    // wide and holds (0, 8, 0); at y 6 its half width is about 1.6, so (4, 6, 4) is outside
    // although it lies within the bounding box.
    for (const Case c : {Case{{0, 1, 0}, true}, Case{{3, 1, -3}, true}, Case{{0, 8, 0}, true}, Case{{0, 10, 0}, false},
                         Case{{6, 1, 0}, false}, Case{{0, -1, 0}, false}, Case{{0, 1, -6}, false}, Case{{4, 6, 4}, false}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
        EXPECT_EQ(MeshVoxelizator::IsInsideMesh(pyramid, c.point), c.inside);
    }
    // The mesh is moved by (100, 20, 100), which puts its base at y 20. The search box starts one
    // row lower, at 19, so a cell wrongly filled under the base would show up.
    const auto cells = MeshVoxelizator::Generate(pyramid, glm::vec3(100, 20, 100), {95, 19, 95}, {105, 30, 105});
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) EXPECT_GE(cell.y, 20);
    // Taking the position away gives (0, 1, 0), the first inside point above; the count also rules
    // out a cell listed twice.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), glm::ivec3(100, 21, 100)), 1);
}

}  // namespace
