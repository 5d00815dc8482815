/*
 * Generates creative worlds on a small grid and checks that the result repeats, that terrain, ore
 * and flora appear, and that the spawn and stored chunks are handled. Generate returns a chunk
 * array without installing it. A test hands that array to the world with SetChunks and then reads
 * the world back, cell by cell or through the save models that HashOf folds into one number. The
 * generator keeps the spawn of its latest run, so that must be read before generating again. The
 * last test needs no world: it loads two catalogues from a temporary folder and expects both to be
 * refused.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Support/TempDir.h"
#include "World/WorldFixture.h"

namespace {

using namespace TestSupport;
using namespace Tolvarin::Core::Worlds::Data;
using Tolvarin::Game::Generation::CreativeWorldGenerator;

// An FNV-1a style hash: each value goes in as eight bytes, lowest first, with an XOR and then a
// multiply. The result depends on the order of chunks and blocks, so a changed save order changes
// the golden values even if the world looks the same.
std::uint64_t HashOf(const std::vector<Tolvarin::Core::Persistence::SaveModels::IslandChunkSaveModel>& chunks) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (const auto& c : chunks) {
        // The index goes in too, so the same blocks in another chunk give another hash.
        mix(c.Index);
        // Packs a block into one value: index from bit 0, orientation from bit 16, id from bit 24.
        // Index 5, orientation 0 and id 1 give 5 + 16777216 = 16777221.
        for (const auto& b : c.Blocks) mix(b.BlockIndex | (std::uint64_t(b.Orientation) << 16) | (std::uint64_t(b.BlockId) << 24));
    }
    return h;
}

class CreativeGenerator : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        shippedBiomes = assets->Load<AllBiomesData>("Generation/AllBiomes.json");
        ASSERT_NE(shippedBiomes, nullptr);
        // 6 by 6 chunks of 16 by 16 cells give 96 by 96 columns, the figure the counts and the
        // spawn at 48 rest on.
        grid = WorldGrid({6, 3, 6}, {16, 10, 16});
        world->SetWorldSettings(grid);
        generator = world->gameObject()->AddComponent<CreativeWorldGenerator>();
        generator->_world = world;
        generator->_biomes = shippedBiomes;
    }
    // Without a stored model a throwaway one is used, and whatever the generator writes into it is
    // lost on return. Pass a model to supply saved chunks or to read the player position
    // afterwards; its seed and biome are overwritten, the rest goes in as it is.
    ChunkArray Generate(int seed, int biome, WorldModel* stored = nullptr) {
        WorldModel model;
        model.Seed = seed;
        model.BiomeTypeNumber = biome;
        WorldModel& m = stored ? *stored : model;
        if (stored) {
            m.Seed = seed;
            m.BiomeTypeNumber = biome;
        }
        return generator->GenerateSavedWorld(grid, m);
    }
    // Leaves the generated world installed, so callers can go on to inspect it or ask for its
    // spawn.
    std::uint64_t Export(int seed, int biome) {
        world->SetChunks(Generate(seed, biome));
        return HashOf(world->GetAllChunksToSave());
    }
    // A biome with flat ground at height h and one flora rule.
    WorldBiomeData FlatBiome(float h) const {
        // Equal minimum and terrain heights leave no room for hills. With h = 6 the tests find
        // dirt at 1 to 5 and grass at 6. Lodes and flora are for the caller to add.
        WorldBiomeData b;
        b.MinGroundHeight = h;
        b.TerrainHeight = h;
        b.BedrockBlockData = const_cast<BlockData*>(Block("Bedrock"));
        b.SubSurfaceBlockData = const_cast<BlockData*>(Block("Dirt"));
        b.SurfaceBlockData = const_cast<BlockData*>(Block("Grass"));
        return b;
    }
    // Works on a copy: a later change to the caller's biome has no effect until this is called
    // again. The generator gets only the address of custom, which is why the catalogue is a
    // fixture member and not a local.
    void UseBiome(const WorldBiomeData& biome) {
        custom.Biomes = {biome};
        custom.OnEnable();
        generator->_biomes = &custom;
    }
    // Null means that no block was found: the lookup failed, gave no item, or gave an item that is
    // not a block.
    const BlockData* At(glm::ivec3 cell) {
        IHittableItem* hit = nullptr;
        if (!world->TryGetBlockInPosition(cell, hit) || !hit) return nullptr;
        BlockModel* block = nullptr;
        return hit->IsBlock(block) ? block->Data : nullptr;
    }
    const AllBiomesData* shippedBiomes = nullptr;
    AllBiomesData custom;
    CreativeWorldGenerator* generator = nullptr;
};

TEST_F(CreativeGenerator, TheSameSeedBuildsTheSameWorldEverywhere) {
    const std::uint64_t meadow7 = Export(7, 0);
    EXPECT_EQ(Export(7, 0), meadow7);
    // Seed and biome are varied one at a time, so an input that the generator ignored would show
    // up here.
    EXPECT_NE(Export(8, 0), meadow7);
    EXPECT_NE(Export(7, 3), meadow7);
    // Golden value: a change here changes every creative world players have saved.
    EXPECT_EQ(meadow7, 17655542394342706398ull);
}

// Golden values of every shipped biome, on the test grid and on the default world the
// game generates for a new creative slot (its spawn included): a change in any of them
// changes worlds players have saved, so the generator's output must stay bit for bit.
TEST_F(CreativeGenerator, EveryBiomeAndTheDefaultWorldKeepTheirGoldenHash) {
    struct Golden {
        int biome;
        int seed;
        std::uint64_t hash;
    };
    const Golden goldens[] = {
        {0, 7, 17654979443583978734ull},  {0, 42, 9847877372447408709ull},  {1, 42, 10395577616790410245ull},
        {2, 42, 13273034649513482486ull}, {3, 42, 8787385180643565108ull},  {4, 42, 4241323971079702547ull},
        {2, -123457, 3061161929588871710ull},
    };
    for (const Golden& g : goldens) {
        SCOPED_TRACE(testing::Message() << "biome " << g.biome << " seed " << g.seed);
        const std::uint64_t hash = Export(g.seed, g.biome);
        const glm::ivec3 spawn = generator->PlayerSpawnPosition();
        // Folds the spawn into the hash, y from bit 48, x from bit 24, z from bit 0, so a moved
        // spawn fails even when the blocks match. This is why biome 0 with seed 7 has a different
        // golden value here than in the test above.
        EXPECT_EQ(hash ^ (std::uint64_t(spawn.y) << 48 | std::uint64_t(spawn.x) << 24 | std::uint64_t(spawn.z)), g.hash);
    }

    // The default world: the shape a creative slot is made with, the default seed and biome.
    const WorldGrid full;
    // The grid must match the chunks about to be installed, so it is switched before SetChunks.
    world->SetWorldSettings(full);
    world->SetChunks(generator->GenerateDefault(full));
    const glm::ivec3 spawn = generator->PlayerSpawnPosition();
    EXPECT_EQ(spawn, glm::ivec3(208, 11, 208)) << "spawn of the default world";
    EXPECT_EQ(HashOf(world->GetAllChunksToSave()), 15473583549206797767ull) << "default world";
    world->SetWorldSettings(grid);
}

TEST_F(CreativeGenerator, ShippedBiomesGrowTerrainOresAndFlora) {
    for (const auto& biome : shippedBiomes->Biomes) {
        SCOPED_TRACE(biome.Name());
        world->SetChunks(Generate(42, static_cast<int>(biome.Type)));
        // Looking up an id that never occurred yields 0, so a missing block fails the checks below
        // without a special case.
        std::map<std::uint16_t, int> counts;
        for (const auto& chunk : world->GetAllChunksToSave())
            for (const auto& b : chunk.Blocks) ++counts[b.BlockId];
        EXPECT_EQ(counts[Block("Bedrock")->Id], 96 * 96) << "bedrock under every column";
        EXPECT_GT(counts[biome.SurfaceBlockData->Id], 96 * 96 / 2);
        int flora = 0;
        for (const auto& rule : biome.Flora) {
            for (auto* b : rule.Blocks) flora += counts[b->Id];
            // Preset cells add one when their block type occurs anywhere, not the number of such
            // blocks. The sum shows presence and is no count of plants.
            for (auto* p : rule.Presets)
                for (const auto& cell : p->Blocks) flora += counts[cell.BlockData->Id] > 0 ? 1 : 0;
        }
        EXPECT_GT(flora, 0);
        int ores = 0;
        for (const auto& lode : biome.Lodes) ores += counts[lode.BlockData->Id];
        EXPECT_GT(ores, 0);
    }
}

TEST_F(CreativeGenerator, LodesStayStrictlyInsideTheirHeightRange) {
    WorldBiomeData biome = FlatBiome(6);
    OreLodeData lode;
    lode.BlockData = const_cast<BlockData*>(Block("IronOre"));
    // Both ends are excluded: a range of 2 to 5 allows ore at 3 and 4.
    lode.HeightRange = {2, 5};
    lode.Threshold = -1.0f;  // everywhere it may be
    biome.Lodes = {lode};
    UseBiome(biome);
    world->SetChunks(Generate(3, 0));
    const glm::vec3 lo = grid.RespawnBounds.min(), hi = grid.RespawnBounds.max();
    // Steps of 7 and 5 share no factor with the chunk width of 16, so the samples fall on varying
    // positions within the chunks.
    for (int x = 0; x < grid.WorldSize.x; x += 7)
        for (int z = 0; z < grid.WorldSize.z; z += 5) {
            // Ore is expected only within the respawn bounds, lower edge included and upper edge
            // excluded. Columns outside keep dirt at heights 3 and 4.
            const bool inside = x >= lo.x && x < hi.x && z >= lo.z && z < hi.z;
            for (int y = 1; y < 6; ++y) {
                const bool ore = y == 3 || y == 4;
                EXPECT_EQ(At({x, y, z}), inside && ore ? lode.BlockData : Block("Dirt")) << x << " " << y << " " << z;
            }
            EXPECT_EQ(At({x, 6, z}), Block("Grass"));
        }
}

TEST_F(CreativeGenerator, TheSpawnRisesAboveTreesAndFlowersInItsColumn) {
    auto* tree = new DesignBlockPresetData();  // owned by the asset below
    // The flora rule holds a plain pointer, so this owner has to outlive the generating calls.
    std::unique_ptr<DesignBlockPresetData> owner(tree);
    for (int y = 0; y < 4; ++y) tree->Blocks.emplace_back(glm::ivec3(0, y, 0), const_cast<BlockData*>(Block("Log")));
    tree->Blocks.emplace_back(glm::ivec3(0, 4, 0), const_cast<BlockData*>(Block("Leaves")));
    WorldBiomeData biome = FlatBiome(5);
    BiomeFloraData trees;
    trees.Presets = {tree};
    trees.ZoneThreshold = -1.0f;
    trees.PlacementThreshold = -1.0f;
    biome.Flora = {trees};
    UseBiome(biome);

    WorldModel model;
    world->SetChunks(Generate(11, 0, &model));
    const glm::ivec3 spawn = generator->PlayerSpawnPosition();
    EXPECT_EQ(spawn.x, 48);
    EXPECT_EQ(spawn.z, 48);
    EXPECT_EQ(spawn.y, 11) << "top at 5, trunk 6..9, leaves at 10";
    // The cell below must hold a block and those above none, so the player neither floats nor
    // starts inside a tree.
    EXPECT_NE(At(spawn - glm::ivec3(0, 1, 0)), nullptr);
    for (int y = spawn.y; y < grid.WorldSize.y; ++y) EXPECT_EQ(At({spawn.x, y, spawn.z}), nullptr) << y;
    EXPECT_EQ(model.DudeGridPosition, spawn);
    // The stored position is the cell's middle in x and z and its floor in y: cell 48 becomes
    // 48.5, height 11 stays 11.
    EXPECT_EQ(model.DudePosition, glm::vec3(48.5f, 11.0f, 48.5f));

    BiomeFloraData flowers;
    flowers.Blocks = {const_cast<BlockData*>(flower)};
    flowers.ZoneThreshold = -1.0f;
    biome.Flora = {flowers};
    UseBiome(biome);
    world->SetChunks(Generate(11, 0));
    EXPECT_EQ(generator->PlayerSpawnPosition().y, 7) << "above the flower on the ground at 5";
}

TEST_F(CreativeGenerator, StoredChunksReplaceGeneratedOnesWithoutLeakingTheirObjects) {
    WorldModel model;
    model.Chunks.push_back({0, {{5, 0, Block("Glass")->Id}}});
    // The grid has 6 * 3 * 6 = 108 chunks, so this index lies far outside.
    model.Chunks.push_back({60000, {}});  // beyond the array: ignored
    model.DudeGridPosition = {3, 4, 5};
    model.DudePosition = {3.5f, 4.0f, 5.5f};
    world->SetChunks(Generate(7, 0, &model));
    Frames(1);  // replaced chunks' objects go at the end of the frame
    ASSERT_NE(world->ChunkAt(0), nullptr);
    auto blocks = world->ChunkAt(0)->GetBlocksToSave();
    // One block in total shows that the stored chunk replaces the generated one whole and is not
    // merged into it.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].BlockId, Block("Glass")->Id);
    EXPECT_EQ(model.DudeGridPosition, glm::ivec3(3, 4, 5)) << "a stored position is kept";
    int chunkObjects = 0;
    for (auto* visual : world->gameObject()->GetComponentsInChildren<ChunkVisualEntity>(true)) {
        ++chunkObjects;
        EXPECT_NE(visual->Chunk(), nullptr);
    }
    // A replaced chunk whose object stayed behind would make this count too high.
    EXPECT_EQ(chunkObjects, static_cast<int>(world->FindAvailableChunks().size()));
}

TEST(BiomeCatalogueLoad, RefusesEmptyCataloguesAndFloraWithNothingToPlace) {
    TestSupport::TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // database reads it.
    std::ofstream(dir / "Empty.json") << R"({"$type": "AllBiomesData", "Biomes": []})";
    std::ofstream(dir / "Bare.json") << R"({"$type": "AllBiomesData", "Biomes": [{"Type": 0,
        "BedrockBlockData": null, "SubSurfaceBlockData": null, "SurfaceBlockData": null,
        "Flora": [{"Name": "Nothing"}]}]})";
    Engine::AssetDatabase db(dir.path());
    Engine::LogCapture log;
    EXPECT_EQ(db.Load<AllBiomesData>("Empty.json"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a biome catalogue needs at least one biome"));
    EXPECT_EQ(db.Load<AllBiomesData>("Bare.json"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the flora rule Nothing has nothing to place"));
}

}  // namespace
