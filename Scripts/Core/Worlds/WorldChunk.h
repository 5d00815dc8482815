// One chunk of the world: a flat array of compact cells (block id, orientation,
// kind), the block models of cells that are being read or dug, the other occupants
// (things, characters), and the chunk's scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Utils/IntRange.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"

namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds {

class BlockModel;
class ChunkVisualEntity;
class IHittableItem;
class World;
struct ChunkVoxels;

enum class CellKind : std::uint8_t { Empty = 0, Block = 1, Occupant = 2 };

struct ChunkCell {
    std::uint16_t BlockId = 0;
    std::uint8_t Orientation = 0;
    CellKind Kind = CellKind::Empty;
};

class WorldChunk {
public:
    using BlockRecords = std::vector<Persistence::SaveModels::IslandChunkBlockSaveModel>;

    WorldChunk(std::uint16_t index, const BlockRecords& blocks, World* world, ChunkVisualEntity* visual);
    ~WorldChunk();
    WorldChunk(const WorldChunk&) = delete;
    WorldChunk& operator=(const WorldChunk&) = delete;

    std::uint16_t Index;
    glm::ivec3 GlobalPosition;
    glm::vec3 Center;
    glm::vec3 Size;

    // The cell's occupant, or null (air, or a cell outside this chunk).
    IHittableItem* GetBlockInChunk(glm::ivec3 cell);
    bool UpdateBlock(glm::ivec3 cell, Utils::GridOrientationType orientation, const Items::BlockData* blockData,
                     bool forceUpdate);
    void RemoveBlock(glm::ivec3 cell);
    void SetThingBlock(glm::ivec3 cell, IHittableItem* item);
    void RemoveThingBlock(glm::ivec3 cell);
    bool IsInChunk(glm::ivec3 cell, int& index) const;
    glm::ivec3 GetBlockGlobalPosition(int index) const;
    std::vector<int> FindNotEmptyBlocks() const;
    // Whether the face of the block at cell toward cell + faceOffset is drawn.
    bool ShouldRenderFace(glm::ivec3 cell, glm::ivec3 faceOffset) const;

    void Show();
    void Hide();
    void Render();
    bool ShouldRender() const;
    bool IsShown() const { return _shown; }

    BlockRecords GetBlocksToSave() const;

    // The mesher's copy: this chunk's cells and a one-cell border from its neighbours.
    void CopyVoxels(ChunkVoxels& out) const;
    // Writes a block cell without building the mesh (generators).
    void SetBlockCell(int index, const Items::BlockData* data, Utils::GridOrientationType orientation);
    void ClearCell(int index);
    const ChunkCell& CellAt(int index) const { return _cells[static_cast<std::size_t>(index)]; }
    int CellCount() const { return static_cast<int>(_cells.size()); }
    int BlockCount() const { return _blockCount; }
    ChunkVisualEntity* Visual() const { return _visual; }
    void DetachVisual() { _visual = nullptr; }

private:
    void RenderNeighbour(glm::ivec3 cell);

    World* _world;
    ChunkVisualEntity* _visual;
    std::vector<ChunkCell> _cells;
    std::unordered_map<std::uint16_t, std::unique_ptr<BlockModel>> _models;  // live block models by cell index
    std::unordered_map<std::uint16_t, IHittableItem*> _occupants;            // things and characters by cell index
    int _blockCount = 0;
    bool _shown = false;
    bool _staleWhileHidden = false;  // edited while hidden: rebuild when shown again
};

}  // namespace Tolvarin::Core::Worlds
