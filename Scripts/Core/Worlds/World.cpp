/*
 * Holds the island as a flat array of chunks and answers what stands in a cell, for physics,
 * meshing and play. Load sets the grid, replaces the chunk parent, has the generator fill the
 * array, then lets the environment place its things and shows the chunks round the start position.
 * Block edits find the chunk by cell, creating it when its slot is empty, and note its index in
 * _modifiedChunks, from which GetWorldToSave takes its chunk list. For solidity, cells below y 0
 * are left to the ground component.
 */
#include "Scripts/Core/Worlds/World.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/CullingGrid.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/ChunkMesher.h"
#include "Scripts/Core/Worlds/ChunkVisualEntity.h"
#include "Scripts/Core/Worlds/IWorldGround.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/WorldModel.h"

namespace Tolvarin::Core::Worlds {

using Persistence::SaveModels::IslandChunkBlockSaveModel;
using Persistence::SaveModels::IslandChunkSaveModel;
using Persistence::SaveModels::IslandSaveModel;

// One slot for each 16-bit id, 0 to 65535, so a lookup by block id needs no range check.
World::World() : _blockTable(65536, nullptr) {}

World::~World() {
    // Chunks go before the objects they point at.
    _chunksRenderQueue.clear();
    _chunks.clear();
}

void World::Awake() {
    // Losses before this world was made took none of its meshes.
    _contextLosses = Engine::Renderer::ContextLosses();
    // Load looks again; found here too so edits work before a load (tools, tests).
    _ground = gameObject()->GetComponent<IWorldGround>();
    _environment = gameObject()->GetComponent<Things::EnvironmentController>();
    if (!_environment) _environment = gameObject()->AddComponent<Things::EnvironmentController>();
}

// Paired with OnDisable: physics holds a plain pointer to this world, so it must be withdrawn when
// the world is switched off.
void World::OnEnable() { Engine::PhysicsWorld::Current().AddCellSource(this, GameLayers::Ground); }

void World::OnDisable() { Engine::PhysicsWorld::Current().RemoveCellSource(this); }

// --- Physics

bool World::IsSolidCell(const glm::ivec3& cell) const {
    if (cell.y < 0) return _ground && _ground->HasBlockAt(cell);
    if (!_worldSettings.IsInWorldBox(cell)) return false;
    // A chunk not yet created counts as empty space, so nothing collides there.
    const WorldChunk* chunk = ChunkAt(_worldSettings.ChunkIndex(_worldSettings.ChunkCoordOfCell(cell)));
    if (!chunk) return false;
    // Subtracting the chunk's corner gives the cell within the chunk: for a chunk at (16,0,0),
    // cell (18,3,1) becomes (2,3,1).
    const ChunkCell& c = chunk->CellAt(_worldSettings.CellIndex(cell - chunk->GlobalPosition));
    // Cells held by things are not solid here; only blocks collide through this path.
    if (c.Kind != CellKind::Block) return false;
    const Items::BlockData* block = _blockTable[c.BlockId];
    return block && CollidesAsCell(*block);
}

bool World::TryGetCellRange(glm::ivec3& min, glm::ivec3& max) const {
    // One row of ground is enough to stand on and to stop rays.
    min = glm::ivec3(0, -1, 0);
    // Both ends are inclusive, so a size of 64 gives 63 as the last cell.
    max = _worldSettings.WorldSize - 1;
    return true;
}

// --- Cells

const Items::BlockData* World::FindBlockById(std::uint16_t id) const {
    if (_items) return _items->FindBlockOrDefault(id);
    // Without an item list the registered blocks answer, and an unregistered id gives null.
    return _blockTable[id];
}

// Keeps the pointer, not a copy, so the block data must outlive its use here; a second block with
// the same id replaces the first.
void World::RegisterBlock(const Items::BlockData* block) { _blockTable[block->Id] = block; }

WorldChunk* World::ChunkAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_chunks.size())) return nullptr;
    return _chunks[static_cast<std::size_t>(index)].get();
}

bool World::TryGetChunkByBlockPosition(glm::ivec3 cell, bool createNew, WorldChunk*& chunk) {
    chunk = nullptr;
    if (!_worldSettings.IsInWorldBounds(cell)) return false;
    // The closed box admits the far faces, whose chunk index would alias another chunk.
    const glm::ivec3 coord = _worldSettings.ChunkCoordOfCell(cell);
    if (!_worldSettings.IsChunkCoordInside(coord)) return false;
    const std::size_t index = _worldSettings.ChunkIndex(coord);
    // Before the first load the array is empty, so even a cell within bounds fails here instead of
    // reading past the end.
    if (index >= _chunks.size()) return false;
    if (!_chunks[index] && createNew) _chunks[index] = CreateChunk(static_cast<int>(index), {});
    chunk = _chunks[index].get();
    return chunk != nullptr;
}

// Ground gives true with hitItem null, as it has no item to hit. Callers must check the pointer
// even after a true result.
bool World::TryGetBlockInPosition(glm::ivec3 cell, IHittableItem*& hitItem) {
    hitItem = nullptr;
    if (_ground && _ground->HasBlockAt(cell)) return true;
    WorldChunk* chunk = nullptr;
    if (!TryGetChunkByBlockPosition(cell, false, chunk)) return false;
    hitItem = chunk->GetBlockInChunk(cell);
    return hitItem != nullptr;
}

bool World::IsInsideWorldFloorAndSides(glm::ivec3 n) const {
    if (n.y < 0 || n.x < 0 || n.z < 0) return false;
    // Extents are half the size, hence the doubling. With a width of 64, x 63 is inside and 64 is
    // not; y has no upper limit.
    const glm::vec3 size = _worldSettings.WorldBounds.extents * 2.0f;
    return static_cast<float>(n.x) < size.x && static_cast<float>(n.z) < size.z;
}

bool World::CellHidesFace(glm::ivec3 n) const {
    // Sides and floor count as covered, so a block at the border gets no outward face there.
    if (!IsInsideWorldFloorAndSides(n)) return true;
    const glm::ivec3 coord = _worldSettings.ChunkCoordOfCell(n);
    // Reached by cells above the top: nothing covers them, so top faces stay visible.
    if (!_worldSettings.IsChunkCoordInside(coord)) return false;
    const WorldChunk* chunk = ChunkAt(_worldSettings.ChunkIndex(coord));
    if (!chunk) return false;
    const ChunkCell& c = chunk->CellAt(_worldSettings.CellIndex(n - chunk->GlobalPosition));
    return c.Kind == CellKind::Block && !_blockTable[c.BlockId]->ShowsNeighborFaces();
}

// Takes ownership and keeps the model until LateUpdate, so pointers to a block removed during this
// frame's updates stay valid until then.
void World::RetireBlockModel(std::unique_ptr<BlockModel> model) { _retiredBlocks.push_back(std::move(model)); }

void World::LateUpdate() { _retiredBlocks.clear(); }

// --- Edits

bool World::TryCreatePlayerBlock(const Items::BlockData* blockData, Utils::GridOrientationType orientation,
                                 glm::ivec3 cell, bool forceUpdate) {
    if (!blockData) return false;
    WorldChunk* chunk = nullptr;
    // Creates the chunk when its slot is empty, so building in untouched space works.
    if (!TryGetChunkByBlockPosition(cell, true, chunk)) return false;
    if (!chunk->UpdateBlock(cell, orientation, blockData, forceUpdate)) return false;
    // Marked only after the update succeeds, so a refused block adds nothing to the next save.
    _modifiedChunks.insert(chunk->Index);
    return true;
}

void World::RemoveBlock(glm::ivec3 cell) {
    WorldChunk* chunk = nullptr;
    if (!TryGetChunkByBlockPosition(cell, true, chunk)) return;
    chunk->RemoveBlock(cell);
    _modifiedChunks.insert(chunk->Index);
}

bool World::TryCreateEnvironmentThing(const Items::ThingItemData* thingData, glm::ivec3 cell, glm::quat rotation) {
    return _environment && _environment->TryCreateThing(thingData, cell, rotation);
}

void World::RespawnEnemies() {
    if (_environment) _environment->RespawnEnemies();
}

// Checks the cells in order and stops at the first that fails; reason is written only then. Blocks
// that are not solid pass, since AddMultiBlockItem clears them away. The lookup creates missing
// chunks, so even a failed check can leave new empty ones behind.
bool World::CanHoldMultiBlockItem(const std::vector<glm::ivec3>& cells, std::string& reason) {
    for (const glm::ivec3& cell : cells) {
        WorldChunk* chunk = nullptr;
        if (!TryGetChunkByBlockPosition(cell, true, chunk)) {
            reason = "leaves the world";
            return false;
        }
        IHittableItem* occupant = chunk->GetBlockInChunk(cell);
        if (!occupant) continue;
        BlockModel* block = nullptr;
        if (!occupant->IsBlock(block) || !block) {
            reason = "overlaps another thing or character";
            return false;
        }
        if (block->Data->IsSolid) {
            reason = "overlaps a solid block";
            return false;
        }
    }
    return true;
}

bool World::AddMultiBlockItem(IHittableItem* item) {
    if (!item) return false;
    const std::vector<glm::ivec3> cells = item->GetGridPositions();
    std::string reason;
    // All cells are checked before one is changed, so a refusal leaves no half-placed item.
    if (!CanHoldMultiBlockItem(cells, reason)) return false;
    for (const glm::ivec3& cell : cells) {
        WorldChunk* chunk = nullptr;
        if (!TryGetChunkByBlockPosition(cell, true, chunk)) continue;
        if (chunk->GetBlockInChunk(cell)) {
            // A flower or the like gives way; its chunk is rebuilt and saved without it.
            chunk->RemoveBlock(cell);
            _modifiedChunks.insert(chunk->Index);
        }
        // The same item goes into each of its cells, so a hit on one of them leads back to the
        // whole.
        chunk->SetThingBlock(cell, item);
    }
    return true;
}

void World::RemoveMultiBlockItem(IHittableItem* item) {
    if (!item) return;
    // Cells are asked for again, not remembered, so the item must still report the positions it
    // was added with.
    for (const glm::ivec3& cell : item->GetGridPositions()) {
        WorldChunk* chunk = nullptr;
        if (TryGetChunkByBlockPosition(cell, true, chunk)) chunk->RemoveThingBlock(cell);
    }
}

// --- Chunks

Engine::Transform* World::ChunksParent() {
    if (!_chunksParent) {
        _chunksParent = Engine::GameObject::Create("Chunks", &transform());
        // The grid was made for the former parent, so the next chunk with a renderer builds a new
        // one.
        _cullingGrid.reset();
    }
    return &_chunksParent->transform();
}

// Existing chunks are left as they are, so set the grid before filling the array.
void World::SetWorldSettings(const WorldGrid& settings) {
    _worldSettings = settings;
    _cullingGrid.reset();  // chunks made from now on get a grid of the new shape
}

std::unique_ptr<WorldChunk> World::CreateChunk(int chunkIndex, const std::vector<IslandChunkBlockSaveModel>& blocks) {
    // Hidden until streaming shows it.
    Engine::GameObject* go = Engine::GameObject::Create("Chunk", ChunksParent(), false);
    auto* visual = go->AddComponent<ChunkVisualEntity>();
    visual->SetMeshFilter(go->AddComponent<Engine::MeshFilter>());
    go->SetLayer(GameLayers::Ground);
    auto* collider = go->AddComponent<Engine::MeshCollider>();
    // Starts disabled, like the object itself, so a chunk that is not shown takes no part in
    // collision.
    collider->SetEnabled(false);
    visual->SetMeshCollider(collider);
    // Without materials the chunk gets no renderer and no place in the culling grid, but still
    // holds its blocks.
    if (!_chunkMaterials.empty()) {
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(_chunkMaterials);
        if (!_cullingGrid) {
            // A chunk's faces stay within its cells; the margin is for a block mesh
            // that reaches a little past its cell.
            _cullingGrid = std::make_shared<Engine::CullingGrid>(_chunksParent, glm::vec3(0.0f), glm::vec3(_worldSettings.ChunkDimension),
                                                                 _worldSettings.ChunksCount, 1.0f);
        }
        Engine::CullingGrid::Place(*renderer, _cullingGrid, _worldSettings.ChunkCoordFromIndex(chunkIndex));
    }
    visual->SetBlockSettings(_blockSettings);
    return std::make_unique<WorldChunk>(static_cast<std::uint16_t>(chunkIndex), blocks, this, visual);
}

void World::SetChunks(ChunkArray chunks) {
    _chunksRenderQueue.clear();
    _chunks = std::move(chunks);
    // Fills missing slots with null and cuts off extras, so each valid chunk index has a slot. An
    // empty array gives a world of null chunks that edits can create later.
    _chunks.resize(static_cast<std::size_t>(_worldSettings.ChunkCount()));
}

std::vector<glm::ivec3> World::FindAvailableChunks() const {
    std::vector<glm::ivec3> out;
    for (const auto& chunk : _chunks) {
        // Gives the chunk's corner in cells, not its chunk coordinate.
        if (chunk) out.push_back(chunk->GlobalPosition);
    }
    return out;
}

// Takes all existing chunks and leaves the modified marks alone, unlike GetWorldToSave.
std::vector<IslandChunkSaveModel> World::GetAllChunksToSave() const {
    std::vector<IslandChunkSaveModel> out;
    for (const auto& chunk : _chunks) {
        if (chunk) out.emplace_back(chunk->Index, chunk->GetBlocksToSave());
    }
    return out;
}

IslandSaveModel World::GetWorldToSave() {
    // True for an empty name as well as a blank one. The unsigned char matters: isspace is
    // undefined for negative values, which plain char can give for non-ASCII letters.
    if (std::all_of(_worldName.begin(), _worldName.end(), [](unsigned char c) { return std::isspace(c); }))
        _worldName = "Island";
    std::vector<IslandChunkSaveModel> chunks;
    for (std::uint16_t index : _modifiedChunks) {
        if (const WorldChunk* chunk = ChunkAt(index)) chunks.emplace_back(index, chunk->GetBlocksToSave());
    }
    // The next save lists only chunks changed after this one, so the caller must store or merge
    // this result, not drop it.
    _modifiedChunks.clear();
    const glm::ivec3 cell = _targetPlayer ? WorldGrid::FloorToCell(_targetPlayer->position()) : glm::ivec3(0);
    std::vector<Persistence::SaveModels::IslandThingSaveModel> things;
    if (_environment) things = _environment->GetCurrentWorldThingsSave();
    return IslandSaveModel(_worldName, cell, std::move(things), std::move(chunks));
}

// --- Load

void World::Load(const WorldGrid& worldSettings, WorldModel& worldModel, Engine::Transform* target) {
    // Set first, as the chunk count, the generated array and the start chunk below all depend on
    // it.
    _worldSettings = worldSettings;
    _targetPlayer = target;
    _worldName = worldModel.WorldName;
    _ground = gameObject()->GetComponent<IWorldGround>();
    if (_ground) _ground->Init(nullptr);

    // A fresh chunk parent; the old chunks go with the old one.
    _chunksRenderQueue.clear();
    // Chunks go before their parent is destroyed, while the objects they point at still exist.
    _chunks.clear();
    if (_chunksParent) Engine::DestroyImmediate(_chunksParent);
    _chunksParent = nullptr;
    // Called for its effect: with the pointer null it makes a new parent and drops the culling
    // grid of the old shape.
    ChunksParent();
    _lastShownChunks.clear();
    _stillInLastShown.assign(static_cast<std::size_t>(worldSettings.ChunkCount()), 0);
    _modifiedChunks.clear();

    _generator = gameObject()->GetComponent<IWorldGenerator>();
    if (_generator) {
        SetChunks(_generator->GenerateSavedWorld(worldSettings, worldModel));
    } else {
        Engine::Log::Error("World " + _worldName + ": no world generator on " + gameObject()->name());
        // Keeps the array at full length with null slots, so lookups and edits still work without
        // a generator.
        SetChunks({});
    }
    if (_targetPlayer) _targetPlayer->SetPosition(worldModel.DudePosition);
    // Taken from the saved position, not the player, as the target may be null.
    _playerCurrentChunkCoord = _worldSettings.ChunkCoordOfCell(WorldGrid::FloorToCell(worldModel.DudePosition));
    // Runs after the chunks are in place, because things are entered into chunk cells, and before
    // the first showing.
    if (_environment) _environment->Generate(*this, worldModel);
    ShowChunks(_playerCurrentChunkCoord, _worldSettings.InitialDrawDistance, true);
}

}  // namespace Tolvarin::Core::Worlds
