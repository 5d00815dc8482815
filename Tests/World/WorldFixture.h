// A small world on a headless runtime: 3 x 2 x 3 chunks of 4 cells per axis, the
// creative ground, and the shipped blocks, for world, mesher and streaming tests.
#pragma once

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Mesh.h"
#include "Scripts/Core/Blocks/BlockMeshData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/ChunkVisualEntity.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Game/Worlds/CreativeWorldGround.h"
#include "Support/RuntimeFixture.h"

namespace TestSupport {

using namespace Tolvarin::Core::Worlds;
using Tolvarin::Core::Items::BlockData;
using Tolvarin::Core::Utils::GridOrientationType;

// A thing filling a few cells.
class FakeThing : public IHittableItem {
public:
    // The cells are kept exactly as given: order and duplicates stay, and nothing checks that they
    // lie inside the world.
    explicit FakeThing(std::vector<glm::ivec3> cells) : _cells(std::move(cells)) {}
    int ItemId() const override { return 303; }
    int TotalHealth() const override { return 10; }
    bool IsDestroyed() const override { return false; }
    void Hit(Tolvarin::Core::Players::IDudePlayer*, int, float) override {}
    void ResetHealth() override {}
    std::vector<glm::ivec3> GetGridPositions() const override { return _cells; }
    // The out parameter is cleared before returning false, so a caller that ignores the result
    // finds null and not an old pointer.
    bool IsBlock(BlockModel*& block) override {
        block = nullptr;
        return false;
    }
    bool IsInteractable(Tolvarin::Core::IInteractable*& i) override {
        i = nullptr;
        return false;
    }

private:
    std::vector<glm::ivec3> _cells;
};

class WorldFixture : public RuntimeFixture {
protected:
    // The base runs first because the loading below goes through its assets. A failed ASSERT_NE
    // leaves SetUp at once, before Block can walk a null items, and gtest then skips the test
    // body.
    void SetUp() override {
        RuntimeFixture::SetUp();
        items = assets->Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
        ASSERT_NE(items, nullptr);
        stone = Block("Stone");
        glass = Block("Glass");
        flower = Block("RedFlower");
        // 3 x 2 x 3 chunks of 4 cells make 12 x 8 x 12 cells, so a test cell such as (2, 6, 2)
        // lies in the upper layer of chunks.
        grid = WorldGrid({3, 2, 3}, {4, 4, 4});
        grid.ChunksDrawDistance = {1, 1, 1};
        grid.InitialDrawDistance = {1, 1, 1};
        auto* go = Engine::GameObject::Create("World");
        go->AddComponent<Tolvarin::Game::Worlds::CreativeWorldGround>();
        world = go->AddComponent<World>();
        world->SetItems(items);
        world->SetWorldSettings(grid);
        // Tests that loop over cases call this again with an empty list to drop the blocks of the
        // case before.
        world->SetChunks({});
    }
    const BlockData* Block(const std::string& name) const {
        for (auto* item : items->GetItems())
            if (item->Name == name) return dynamic_cast<const BlockData*>(item);
        // ADD_FAILURE is used because ASSERT macros cannot return from a function with a result.
        // The test is marked failed but runs on with null.
        ADD_FAILURE() << "no block " << name;
        return nullptr;
    }
    // Places without building (the chunk is not shown yet).
    void Put(glm::ivec3 cell, const BlockData* block, GridOrientationType o = GridOrientationType::Forward) {
        // A refused placement fails the test but leaves only Put; the calling test goes on.
        ASSERT_TRUE(world->TryCreatePlayerBlock(block, o, cell, true));
    }
    WorldChunk* ChunkOf(glm::ivec3 cell) {
        WorldChunk* chunk = nullptr;
        world->TryGetChunkByBlockPosition(cell, true, chunk);
        return chunk;
    }
    // Shows and builds the chunk holding cell; returns its visual.
    ChunkVisualEntity* Build(glm::ivec3 cell) {
        // The cell must lie in a chunk of the world, since the pointer is used unchecked. Blocks
        // have to be placed before this call to be in the mesh it builds.
        WorldChunk* chunk = ChunkOf(cell);
        chunk->Show();
        chunk->Render();
        return chunk->Visual();
    }
    // A solid block of half a cell's height (none ships yet): it collides through
    // the chunk's collider mesh, not as a grid cell.
    const BlockData* Slab() {
        // Made on the first call and kept for the rest of the test, so repeated calls give the
        // same pointer.
        if (!_slab) {
            _slabMesh = std::make_unique<Tolvarin::Core::Blocks::BlockMeshData>();
            // This is a copy, so halving the heights leaves the stone's own mesh as it was. A
            // vertex at y 1 moves to 0.5 and one at 0 stays, which is why a slab in cell y 3 stops
            // a ray at 3.5.
            auto faces = stone->Mesh->FacesData;
            for (auto& face : faces)
                for (auto& v : face.VerticesData) v.Position.y *= 0.5f;
            _slabMesh->Init("Slab", std::move(faces));
            _slab = std::make_unique<BlockData>();
            _slab->Id = 900;
            _slab->Name = "Slab";
            // The block only borrows the mesh; the fixture owns both.
            _slab->Mesh = _slabMesh.get();
        }
        return _slab.get();
    }
    // A quad is two triangles, or six indices: 36 indices count as 6 quads.
    static int Quads(const ChunkVisualEntity* v) { return static_cast<int>(v->RenderMesh().indexCount() / 6); }
    static int ColliderQuads(const ChunkVisualEntity* v) { return static_cast<int>(v->ColliderTriangles().size() / 6); }

    const Tolvarin::Core::Items::AllItemsData* items = nullptr;
    const BlockData* stone = nullptr;
    const BlockData* glass = nullptr;
    const BlockData* flower = nullptr;
    WorldGrid grid;
    // Created by AddComponent on the "World" object, so the fixture holds a plain pointer and must
    // not delete it.
    World* world = nullptr;

private:
    // Declared before _slab so that it is destroyed after it, and the block's mesh pointer stays
    // valid for as long as the block exists.
    std::unique_ptr<Tolvarin::Core::Blocks::BlockMeshData> _slabMesh;
    std::unique_ptr<BlockData> _slab;
};

}  // namespace TestSupport
