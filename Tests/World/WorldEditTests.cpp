/*
 * Places and removes blocks in a small world of 3 by 2 by 3 chunks, each four cells to a side, and
 * checks what follows from it. An edit goes in by cell and is observed at the other end: as a
 * hittable item, as a save record or in the chunk's mesh and collider. Reading leaves the world
 * without chunks, while an edit inside the box creates the chunk it needs and marks it as changed
 * until the next export. The tests that look at meshes show their chunks before the edits they
 * measure.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/MeshCollider.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "World/WorldFixture.h"

namespace {

using namespace TestSupport;
using Tolvarin::Core::Persistence::SaveModels::IslandChunkBlockSaveModel;

class WorldEdits : public WorldFixture {};

TEST_F(WorldEdits, ReadsTheGroundBelowAndNothingAbove) {
    IHittableItem* hit = nullptr;
    // True with a null item: the ground below y 0 counts as occupied but is no block, so a caller
    // must test the pointer as well as the result.
    EXPECT_TRUE(world->TryGetBlockInPosition({5, -1, 5}, hit));
    EXPECT_EQ(hit, nullptr);
    EXPECT_FALSE(world->TryGetBlockInPosition({5, 20, 5}, hit));
    EXPECT_FALSE(world->TryGetBlockInPosition({5, 3, 5}, hit));
    EXPECT_EQ(world->FindAvailableChunks().size(), 0u) << "reading never creates a chunk";
    Put({5, 3, 5}, stone);
    ASSERT_TRUE(world->TryGetBlockInPosition({5, 3, 5}, hit));
    BlockModel* block = nullptr;
    ASSERT_TRUE(hit->IsBlock(block));
    EXPECT_EQ(block->Data, stone);
    EXPECT_EQ(block->GridPosition, glm::ivec3(5, 3, 5));
}

TEST_F(WorldEdits, RefusesEditsOutsideTheBox) {
    // x = 12 and y = 8 lie on the closed faces of the world box; their chunk index
    // would alias another chunk.
    for (glm::ivec3 cell : {glm::ivec3(12, 2, 2), glm::ivec3(2, 8, 2), glm::ivec3(2, 2, 12), glm::ivec3(-1, 2, 2),
                            glm::ivec3(2, -1, 2), glm::ivec3(40, 2, 2)}) {
        // Folds the cell into one number for the failure message: (12, 2, 2) reads 12202.
        SCOPED_TRACE(cell.x * 1000 + cell.y * 100 + cell.z);
        // Force is on, which shows that it overrides an occupied cell but not the limits of the
        // world.
        EXPECT_FALSE(world->TryCreatePlayerBlock(stone, GridOrientationType::Forward, cell, true));
        // Returns nothing, so whether it was refused shows only in the checks after the loop: no
        // chunk, no change mark, nothing to save.
        world->RemoveBlock(cell);
    }
    EXPECT_EQ(world->FindAvailableChunks().size(), 0u);
    EXPECT_TRUE(world->ModifiedChunks().empty());
    EXPECT_TRUE(world->GetWorldToSave().Chunks.empty());
}

TEST_F(WorldEdits, PlacingOnAnOccupiedCellNeedsForce) {
    Put({5, 3, 5}, stone);
    EXPECT_FALSE(world->TryCreatePlayerBlock(glass, GridOrientationType::Forward, {5, 3, 5}, false));
    // The world is given a pointer to this local object, so the chest is removed again before the
    // test ends.
    FakeThing chest({{6, 3, 5}});
    world->AddMultiBlockItem(&chest);
    EXPECT_FALSE(world->TryCreatePlayerBlock(glass, GridOrientationType::Forward, {6, 3, 5}, false));
    // With force the block goes into the chest's cell and both are there together.
    EXPECT_TRUE(world->TryCreatePlayerBlock(glass, GridOrientationType::Forward, {6, 3, 5}, true));
    // Destroying the thing later clears the cell, block and all.
    world->RemoveMultiBlockItem(&chest);
    IHittableItem* hit = nullptr;
    EXPECT_FALSE(world->TryGetBlockInPosition({6, 3, 5}, hit));
}

TEST_F(WorldEdits, ExportsChangedChunksOnceInIndexOrder) {
    // The edits are made out of index order, chunk (2, 0, 2) before chunk (0, 0, 0), so the sorted
    // result cannot come from the order of the edits.
    Put({9, 1, 9}, glass);
    Put({1, 1, 1}, stone, GridOrientationType::Left);
    world->RemoveBlock({5, 5, 5});  // an empty slot: creates an empty chunk, still a change
    auto save = world->GetWorldToSave();
    EXPECT_EQ(save.WorldName, "Island");
    ASSERT_EQ(save.Chunks.size(), 3u);
    EXPECT_LT(save.Chunks[0].Index, save.Chunks[1].Index);
    EXPECT_LT(save.Chunks[1].Index, save.Chunks[2].Index);
    const auto& first = save.Chunks[0];
    ASSERT_EQ(first.Blocks.size(), 1u);
    EXPECT_EQ(first.Blocks[0].BlockId, stone->Id);
    EXPECT_EQ(first.Blocks[0].Orientation, static_cast<int>(GridOrientationType::Left));
    EXPECT_EQ(first.Blocks[0].BlockIndex, grid.CellIndex({1, 1, 1}));
    // Does not assume how chunks are numbered along the axes: one of the other two records is the
    // emptied chunk, whichever comes first.
    EXPECT_TRUE(save.Chunks[1].Blocks.empty() || save.Chunks[2].Blocks.empty());

    EXPECT_TRUE(world->GetWorldToSave().Chunks.empty()) << "nothing changed since the last export";
    world->RemoveBlock({9, 1, 9});
    auto again = world->GetWorldToSave();
    ASSERT_EQ(again.Chunks.size(), 1u);
    // The empty record has to be exported. Saved chunks replace designed ones on loading, so
    // leaving it out would bring the designed blocks back.
    EXPECT_TRUE(again.Chunks[0].Blocks.empty());
}

TEST_F(WorldEdits, ChunkRecordsOutsideTheChunkAreSkippedAndLogged) {
    Engine::LogCapture log;
    // A chunk has 4 * 4 * 4 = 64 cells, so the valid cells are 0 to 63 and 64 is the first one
    // outside. Only that record is dropped; the bad block id and the good record after it are
    // kept.
    auto chunk = world->CreateChunk(0, {IslandChunkBlockSaveModel(64, 0, stone->Id), IslandChunkBlockSaveModel(3, 0, 60000),
                                        IslandChunkBlockSaveModel(5, 2, stone->Id)});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cell 64 lies outside the chunk's 64 cells"));
    auto blocks = chunk->GetBlocksToSave();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].BlockIndex, 3);
    EXPECT_EQ(blocks[0].BlockId, items->DefaultBlockData->Id) << "an unknown id becomes the default block";
    EXPECT_EQ(blocks[1].BlockIndex, 5);
    EXPECT_EQ(blocks[1].Orientation, 2);
}

TEST_F(WorldEdits, RemovalRebuildsTouchedNeighboursInAxisOrder) {
    // One block in every chunk, all shown and built.
    for (int cx = 0; cx < 3; ++cx)
        for (int cy = 0; cy < 2; ++cy)
            for (int cz = 0; cz < 3; ++cz) Put({cx * 4 + 1, cy * 4 + 1, cz * 4 + 1}, stone);
    Put({4, 4, 4}, stone);  // the low corner of chunk (1, 1, 1)
    // The loops above put a block into each of the 3 * 2 * 3 = 18 chunks, so every slot holds a
    // chunk that can be shown and built.
    for (int i = 0; i < world->ChunkSlots(); ++i) {
        world->ChunkAt(i)->Show();
        world->ChunkAt(i)->Render();
    }
    // Build serials are compared between chunks, so they tell in which order the meshes were
    // rebuilt.
    auto serial = [&](glm::ivec3 cell) { return ChunkOf(cell)->Visual()->LastBuildSerial(); };
    const auto before = serial({0, 0, 0});
    world->RemoveBlock({4, 4, 4});
    // The removed block sat at the low corner, so it touched a neighbour on the minus side of each
    // axis. Consecutive serials mean that each of the four chunks was built once, with nothing
    // else built in between.
    const auto own = serial({4, 4, 4}), minusX = serial({3, 4, 4}), minusY = serial({4, 3, 4}), minusZ = serial({4, 4, 3});
    EXPECT_GT(own, before);
    EXPECT_EQ(minusX, own + 1);
    EXPECT_EQ(minusY, own + 2);
    EXPECT_EQ(minusZ, own + 3);
    EXPECT_LT(serial({8, 4, 4}), own) << "the far side was not touched";
    // The far corner of the top layer has +x and +z neighbours but no +y one.
    Put({7, 7, 7}, stone);
    world->RemoveBlock({7, 7, 7});
    // Cell (7, 7, 7) is the high corner of the same chunk, and y 8 is outside the world. The
    // missing neighbour uses up no serial, so +z follows directly after +x.
    const auto own2 = serial({7, 7, 7});
    EXPECT_EQ(serial({8, 7, 7}), own2 + 1);
    EXPECT_EQ(serial({7, 7, 8}), own2 + 2);
}

TEST_F(WorldEdits, ADugBlockStaysValidUntilTheFrameEnds) {
    Put({5, 3, 5}, stone);
    IHittableItem* hit = nullptr;
    ASSERT_TRUE(world->TryGetBlockInPosition({5, 3, 5}, hit));
    // Leaves exactly 1 health, so the next hit of 1 tests the step to 0.
    hit->Hit(nullptr, stone->TotalHealth - 1, 2.5f);
    EXPECT_FALSE(hit->IsDestroyed());
    hit->Hit(nullptr, 1, 2.5f);
    EXPECT_TRUE(hit->IsDestroyed()) << "health 0 counts as destroyed";
    world->RemoveBlock({5, 3, 5});
    // Still readable after removal (the hit's effect plays now).
    EXPECT_EQ(hit->ItemId(), stone->Id);
    EXPECT_TRUE(hit->IsDestroyed());
    // Once the frame has ended the old pointer may no longer be used; hit is fetched anew for the
    // next block.
    Frames(1);

    const BlockData* bedrock = Block("Bedrock");
    Put({6, 3, 5}, bedrock);
    ASSERT_TRUE(world->TryGetBlockInPosition({6, 3, 5}, hit));
    // Bedrock takes no damage at all: its health is still full afterwards, and not merely above
    // zero.
    hit->Hit(nullptr, 100000, 2.5f);
    EXPECT_FALSE(hit->IsDestroyed());
    BlockModel* model = nullptr;
    hit->IsBlock(model);
    EXPECT_EQ(model->CurrentHealth(), bedrock->TotalHealth);
}

TEST_F(WorldEdits, AChunkDugEmptyLosesItsColliderAndObject) {
    // The chunk is shown before the first block goes in, so placing and removing update its mesh
    // and collider at once, without a call to Render.
    ChunkOf({5, 3, 5})->Show();
    Put({5, 3, 5}, Slab());
    ChunkVisualEntity* visual = ChunkOf({5, 3, 5})->Visual();
    auto* collider = visual->gameObject()->GetComponent<Engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(visual->ColliderEnabled());
    EXPECT_TRUE(collider->enabled());
    // A lone block shows all six faces, at two triangles each.
    EXPECT_EQ(collider->triangleCount(), 12);
    EXPECT_TRUE(visual->gameObject()->activeSelf());
    // Removing the last block switches off the collider and the object but keeps both, so the
    // pointers taken above stay usable for the checks below.
    world->RemoveBlock({5, 3, 5});
    EXPECT_FALSE(visual->ColliderEnabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(collider->triangleCount(), 0);
    EXPECT_FALSE(visual->gameObject()->activeSelf());
    // Still shown: a block placed there is drawn at once and the object comes back.
    Put({5, 3, 5}, Slab());
    EXPECT_TRUE(visual->gameObject()->activeSelf());
    EXPECT_EQ(Quads(visual), 6);
}

}  // namespace
