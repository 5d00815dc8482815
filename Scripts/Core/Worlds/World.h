// The voxel world of a scene: the chunk array, reads and edits of cells, the
// bookkeeping of changed chunks and their export for saving, the load sequence,
// and the streaming of chunks around the player (shown box, render queue). While
// enabled it is the physics' grid of solid cells on the ground layer.
#pragma once

#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/ISolidCellSource.h"
#include "Scripts/Core/Worlds/IPlayerWorld.h"
#include "Scripts/Core/Worlds/IWorldGenerator.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Worlds/WorldGrid.h"

namespace Engine {
class CullingGrid;
class GameObject;
class Material;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }
namespace Tolvarin::Core::Items { class AllItemsData; }

namespace Tolvarin::Core::Worlds {

class BlockModel;
class IWorldGround;
class ThingModel;
class WorldChunk;
class WorldModel;

}  // namespace Tolvarin::Core::Worlds
namespace Tolvarin::Core::Things { class EnvironmentController; }
namespace Tolvarin::Core::Worlds {

class World : public Engine::Component, public IPlayerWorld, public Engine::ISolidCellSource {
public:
    World();
    ~World() override;

    // --- What the player may do
    bool TryGetBlockInPosition(glm::ivec3 cell, IHittableItem*& hitItem) override;
    void RemoveBlock(glm::ivec3 cell) override;
    bool TryCreatePlayerBlock(const Items::BlockData* blockData, Utils::GridOrientationType orientation,
                              glm::ivec3 cell, bool forceUpdate) override;
    // Places the thing's object at the cell corner, turned, filling its cells; false
    // when any of those cells is outside the world or already holds something solid.
    bool TryCreateEnvironmentThing(const Items::ThingItemData* thingData, glm::ivec3 cell, glm::quat rotation) override;
    // Sends every enemy back to its spawn point, through the population.
    void RespawnEnemies() override;
    // The population: things, characters, special chests, enemies (made with the world).
    Things::EnvironmentController* Environment() const { return _environment; }

    // --- Set-up, before Load
    void SetItems(const Items::AllItemsData* items) { _items = items; }
    const Items::AllItemsData* Items() const { return _items; }
    void SetBlockSettings(const Blocks::WorldBlockSettingsData* settings) { _blockSettings = settings; }
    // Opaque and see-through materials of every chunk; without them chunks build meshes but draw nothing.
    void SetChunkMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) { _chunkMaterials = std::move(materials); }
    // Sets the grid without loading (tools, benchmarks).
    void SetWorldSettings(const WorldGrid& settings);

    const WorldGrid& WorldSettings() const { return _worldSettings; }
    // Builds the world from the model: generator, spawn, initial box shown and built.
    // The target is what streaming follows and whose cell is saved as the player's.
    void Load(const WorldGrid& worldSettings, WorldModel& worldModel, Engine::Transform* target);

    Persistence::SaveModels::IslandSaveModel GetWorldToSave();
    std::vector<Persistence::SaveModels::IslandChunkSaveModel> GetAllChunksToSave() const;
    std::vector<glm::ivec3> FindAvailableChunks() const;
    // Whether a thing or character may fill these cells: inside the world, holding no
    // other thing or character and no solid block (flowers and the like give way).
    bool CanHoldMultiBlockItem(const std::vector<glm::ivec3>& cells, std::string& reason);
    // Fills the item's cells, clearing the non-solid blocks in them (those chunks are
    // rebuilt and saved); false, changing nothing, when CanHoldMultiBlockItem refuses.
    bool AddMultiBlockItem(IHittableItem* item);
    // Empties the item's cells, whatever they hold by now.
    void RemoveMultiBlockItem(IHittableItem* item);
    bool TryGetChunkByBlockPosition(glm::ivec3 cell, bool createNew, WorldChunk*& chunk);
    std::unique_ptr<WorldChunk> CreateChunk(int chunkIndex,
                                            const std::vector<Persistence::SaveModels::IslandChunkBlockSaveModel>& blocks);

    // --- Streaming
    void ShowChunks(glm::ivec3 playerChunkCoord, glm::ivec3 distance, bool renderImmediately);
    void RenderQueue();
    // Builds again every chunk whose mesh let its CPU lists go (after a lost GL context).
    void RebuildReleasedMeshes();
    void RenderInitial(glm::ivec3 playerChunkCoord, glm::ivec3 drawDistance) { ShowChunks(playerChunkCoord, drawDistance, true); }
    const std::vector<std::uint16_t>& LastShownChunks() const { return _lastShownChunks; }
    std::size_t RenderQueueSize() const { return _chunksRenderQueue.size(); }

    // --- Cells, for chunks and the mesher
    // The catalogue's block of an id, or its default block.
    const Items::BlockData* FindBlockById(std::uint16_t id) const;
    // Definitions by id of every block the world holds.
    void RegisterBlock(const Items::BlockData* block);
    const Items::BlockData* BlockById(std::uint16_t id) const { return _blockTable[id]; }
    // Whether a face toward cell is culled (outside the world's floor and sides, or an opaque block).
    bool CellHidesFace(glm::ivec3 cell) const;
    // 0 <= y, 0 <= x < world width, 0 <= z < world depth: where faces may be drawn toward.
    bool IsInsideWorldFloorAndSides(glm::ivec3 cell) const;
    // Keeps a removed block's model alive until the end of the frame.
    void RetireBlockModel(std::unique_ptr<BlockModel> model);
    WorldChunk* ChunkAt(int index) const;
    int ChunkSlots() const { return static_cast<int>(_chunks.size()); }
    // Replaces the chunk array (generators); chunks that are replaced lose their objects.
    void SetChunks(ChunkArray chunks);
    const std::set<std::uint16_t>& ModifiedChunks() const { return _modifiedChunks; }
    // Chunks whose save failed count as changed again, so the next save retries them.
    void MarkChunksModified(const std::vector<std::uint16_t>& indices) { _modifiedChunks.insert(indices.begin(), indices.end()); }

    // --- Physics: solid blocks that fill their cell, and the ground below the world
    bool IsSolidCell(const glm::ivec3& cell) const override;
    bool TryGetCellRange(glm::ivec3& min, glm::ivec3& max) const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Transform* ChunksParent();
    void ShowChunk(std::vector<std::uint16_t>& shownChunks, glm::ivec3 chunkCoord, bool renderImmediately);
    void ShowColumn(std::vector<std::uint16_t>& shownChunks, glm::ivec3 p, int column, int row, int dy, bool immediate);

    WorldGrid _worldSettings;
    Engine::GameObject* _chunksParent = nullptr;
    // The chunks' renderers by chunk coordinate, so the pipeline can pass over a block
    // of them at once; made with the chunk parent, in its space.
    std::shared_ptr<Engine::CullingGrid> _cullingGrid;
    Engine::Transform* _targetPlayer = nullptr;
    std::string _worldName;
    IWorldGenerator* _generator = nullptr;
    IWorldGround* _ground = nullptr;
    const Items::AllItemsData* _items = nullptr;
    const Blocks::WorldBlockSettingsData* _blockSettings = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> _chunkMaterials;

    ChunkArray _chunks;
    std::vector<const Items::BlockData*> _blockTable;  // by 16-bit id

    std::vector<std::uint16_t> _lastShownChunks;
    std::vector<std::uint16_t> _shownScratch;
    std::vector<std::uint8_t> _stillInLastShown;  // by chunk index: shown last pass, not yet this pass
    std::deque<WorldChunk*> _chunksRenderQueue;
    int _contextLosses = 0;  // the renderer's count when released meshes were last rebuilt
    glm::ivec3 _playerCurrentChunkCoord{0};
    // Starts off the grid, so a spawn in chunk (0, 0, 0) still streams on the first frame.
    glm::ivec3 _playerLastChunkCoord{INT_MIN};
    static constexpr glm::ivec2 _checkDirections[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

    std::set<std::uint16_t> _modifiedChunks;  // by index, so exports come out in index order
    std::vector<std::unique_ptr<BlockModel>> _retiredBlocks;
    Things::EnvironmentController* _environment = nullptr;
};

}  // namespace Tolvarin::Core::Worlds
