/*
 * Keeps one chunk's cells in a flat array and carries out reads, edits, mesh requests and exports
 * on it. Edits pass through SetBlockCell, SetThingBlock and ClearCell, which keep the cell kinds,
 * the block count and the two side maps (block models, occupants) in agreement. UpdateBlock and
 * RemoveBlock then call Render, which builds at once when the chunk is shown and otherwise leaves
 * a stale mark for ShouldRender to report. CopyVoxels reads neighbour chunks through the world, so
 * an edit on a chunk's edge can concern the chunk next door.
 */
#include "Scripts/Core/Worlds/WorldChunk.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/ChunkVisualEntity.h"
#include "Scripts/Core/Worlds/ChunkVoxels.h"
#include "Scripts/Core/Worlds/World.h"

namespace Tolvarin::Core::Worlds {

WorldChunk::WorldChunk(std::uint16_t index, const BlockRecords& blocks, World* world, ChunkVisualEntity* visual)
    : Index(index), _world(world), _visual(visual) {
    const WorldGrid& grid = world->WorldSettings();
    // Chunk coordinates become cell coordinates here: with 16-cell chunks, chunk (2, 0, 1) starts
    // at cell (32, 0, 16). The world's grid must therefore be set before any chunk is made.
    GlobalPosition = grid.ChunkCoordFromIndex(index) * grid.ChunkDimension;
    Center = glm::vec3(GlobalPosition + grid.ChunkDimension / 2);
    Size = glm::vec3(grid.ChunkDimension);
    // Sized before the records are applied, because SetBlockCell indexes the array without a range
    // check. New cells start out empty.
    _cells.resize(static_cast<std::size_t>(grid.CellsPerChunk()));
    for (const auto& record : blocks) {
        if (record.BlockIndex >= _cells.size()) {
            Engine::Log::Error("Chunk " + std::to_string(index) + ": block record for cell " +
                               std::to_string(record.BlockIndex) + " lies outside the chunk's " +
                               std::to_string(_cells.size()) + " cells; skipped");
            continue;
        }
        // An id the catalogue lacks resolves to its default block, and the cell then stores that
        // block's id, which is also what a later save writes. Of two records for one cell the
        // later wins, and the count stays right.
        SetBlockCell(record.BlockIndex, world->FindBlockById(record.BlockId),
                     static_cast<Utils::GridOrientationType>(record.Orientation));
    }
    if (_visual) {
        _visual->Attach(this);
        const glm::ivec3 p = GlobalPosition;
        _visual->gameObject()->SetName("Chunk [(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                                       std::to_string(p.z) + ")]");
    }
}

WorldChunk::~WorldChunk() {
    // A chunk replaced or dropped takes its scene object with it.
    if (!_visual) return;
    ChunkVisualEntity* visual = _visual;
    // Cleared before the visual is detached, so nothing reached from that call finds the visual
    // through this chunk.
    _visual = nullptr;
    visual->Attach(nullptr);
    // Without a running runtime there is nothing to queue the destruction with, and an object
    // already being destroyed must not be destroyed twice.
    if (Engine::Runtime::Current() && !visual->gameObject()->destroying()) Engine::Destroy(visual->gameObject());
}

bool WorldChunk::IsInChunk(glm::ivec3 cell, int& index) const {
    const glm::ivec3 local = cell - GlobalPosition;
    const glm::ivec3 d = _world->WorldSettings().ChunkDimension;
    if (local.x < 0 || local.y < 0 || local.z < 0 || local.x >= d.x || local.y >= d.y || local.z >= d.z) {
        // Zero is also a valid cell index, so callers must test the result and not the index.
        index = 0;
        return false;
    }
    // x runs fastest, then y, then z. With 16-cell sides, local (3, 2, 1) gives 3 + 16 * (2 + 16 *
    // 1) = 291. CopyVoxels walks the array in this same order.
    index = local.x + d.x * (local.y + d.y * local.z);
    return true;
}

glm::ivec3 WorldChunk::GetBlockGlobalPosition(int index) const {
    return GlobalPosition + _world->WorldSettings().LocalFromCellIndex(index);
}

// The chunk keeps ownership of a returned block model, which leaves the map when its cell is
// cleared or overwritten. Callers should not hold the pointer beyond that frame.
IHittableItem* WorldChunk::GetBlockInChunk(glm::ivec3 cell) {
    int index = 0;
    if (!IsInChunk(cell, index)) return nullptr;
    const ChunkCell& c = _cells[static_cast<std::size_t>(index)];
    // The side maps use 16-bit keys, so a chunk may have at most 65536 cells; beyond that two
    // cells would share a key.
    const auto key = static_cast<std::uint16_t>(index);
    // Throws if the map has no entry, so the Occupant kind and the map entry must be written and
    // erased together.
    if (c.Kind == CellKind::Occupant) return _occupants.at(key);
    if (c.Kind == CellKind::Empty) return nullptr;
    // Block models are made when a cell is first read, so untouched terrain stays a few bytes a cell.
    auto& model = _models[key];
    if (!model) {
        model = std::make_unique<BlockModel>(_world->BlockById(c.BlockId), cell,
                                             static_cast<Utils::GridOrientationType>(c.Orientation));
    }
    return model.get();
}

void WorldChunk::SetBlockCell(int index, const Items::BlockData* data, Utils::GridOrientationType orientation) {
    // Clearing first drops the old model or occupant and lowers the count, so replacing a block
    // takes it from, say, 10 to 9 and back to 10. With null data the cell simply stays empty.
    ClearCell(index);
    if (!data) return;
    // Must happen before the cell is read: cells hold only an id, and BlockById finds the
    // definition through the world's table.
    _world->RegisterBlock(data);
    ChunkCell& c = _cells[static_cast<std::size_t>(index)];
    c.BlockId = data->Id;
    c.Orientation = static_cast<std::uint8_t>(orientation);
    c.Kind = CellKind::Block;
    ++_blockCount;
}

void WorldChunk::ClearCell(int index) {
    ChunkCell& c = _cells[static_cast<std::size_t>(index)];
    const auto key = static_cast<std::uint16_t>(index);
    if (c.Kind == CellKind::Block) {
        --_blockCount;
        if (auto it = _models.find(key); it != _models.end()) {
            // The hit that destroyed it may still be using it this frame.
            _world->RetireBlockModel(std::move(it->second));
            _models.erase(it);
        }
    } else if (c.Kind == CellKind::Occupant) {
        // Only the pointer is forgotten; the chunk does not own things or characters.
        _occupants.erase(key);
    }
    c = ChunkCell{};
}

// Refuses a cell outside the chunk, and a filled one unless forced. Null block data empties the
// cell, and that still counts as success.
bool WorldChunk::UpdateBlock(glm::ivec3 cell, Utils::GridOrientationType orientation, const Items::BlockData* blockData,
                             bool forceUpdate) {
    int index = 0;
    if (!IsInChunk(cell, index)) return false;
    if (_cells[static_cast<std::size_t>(index)].Kind != CellKind::Empty && !forceUpdate) return false;
    SetBlockCell(index, blockData, orientation);
    Render();
    return true;
}

void WorldChunk::RemoveBlock(glm::ivec3 cell) {
    int index = 0;
    if (!IsInChunk(cell, index)) return;
    // The cell must be empty before any mesh is rebuilt, since this chunk and its neighbours read
    // it to decide which faces to draw.
    ClearCell(index);
    Render();
    // Faces of the neighbours that the removed block hid are now open.
    const glm::ivec3 local = cell - GlobalPosition;
    const glm::ivec3 d = _world->WorldSettings().ChunkDimension;
    for (int axis = 0; axis < 3; ++axis) {
        glm::ivec3 step(0);
        step[axis] = 1;
        // In a 16-cell chunk, local (0, 5, 15) touches the neighbours at -x and +z, so two more
        // chunks are rebuilt; an inner cell rebuilds none.
        if (local[axis] == 0) RenderNeighbour(cell - step);
        if (local[axis] == d[axis] - 1) RenderNeighbour(cell + step);
    }
}

void WorldChunk::RenderNeighbour(glm::ivec3 cell) {
    WorldChunk* neighbour = nullptr;
    // Passing false keeps a mere redraw from creating a chunk where none exists.
    if (_world->TryGetChunkByBlockPosition(cell, false, neighbour) && neighbour != this) neighbour->Render();
}

// Leaves the mesh alone, so a caller that overwrites a block here must have the chunk rendered
// afterwards. A null item just empties the cell.
void WorldChunk::SetThingBlock(glm::ivec3 cell, IHittableItem* item) {
    int index = 0;
    if (!IsInChunk(cell, index)) return;
    ClearCell(index);
    if (!item) return;
    _cells[static_cast<std::size_t>(index)].Kind = CellKind::Occupant;
    _occupants[static_cast<std::uint16_t>(index)] = item;
}

void WorldChunk::RemoveThingBlock(glm::ivec3 cell) {
    int index = 0;
    // Empties the cell whatever its kind, a block included.
    if (IsInChunk(cell, index)) ClearCell(index);
}

std::vector<int> WorldChunk::FindNotEmptyBlocks() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // Occupants count as well as blocks, unlike in GetBlocksToSave.
        if (_cells[i].Kind != CellKind::Empty) out.push_back(static_cast<int>(i));
    }
    return out;
}

bool WorldChunk::ShouldRenderFace(glm::ivec3 cell, glm::ivec3 faceOffset) const {
    return !_world->CellHidesFace(cell + faceOffset);
}

void WorldChunk::CopyVoxels(ChunkVoxels& out) const {
    const WorldGrid& grid = _world->WorldSettings();
    const glm::ivec3 d = grid.ChunkDimension;
    // Without blocks there are no faces to draw, so the neighbours need not be read.
    if (_blockCount == 0) {
        out.Reset(d, GlobalPosition);
        return;
    }
    // Every interior cell and every border face is written below, so the copy is
    // not emptied first.
    out.Reuse(d, GlobalPosition);
    out.BlockCount = _blockCount;
    // The row masks are written with the cells, so the mesher need not read them again.
    const int paddedX = d.x + 2;
    // A row's bit number is its padded x. With d.x = 64 the cell at x = 62 is bit 63 of the first
    // word, and x = 63 is bit 0 of the second.
    const int words = ChunkVoxels::WordsPerRow(paddedX);
    out.RowWords = words;
    const auto bitCount = static_cast<std::size_t>(words * (d.y + 2) * (d.z + 2));
    // The masks are only ever OR-ed into below, so bits left from an earlier copy would survive
    // without this.
    out.HideBits.assign(bitCount, 0);
    out.BlockBits.assign(bitCount, 0);
    // Runs of one block are the rule, so its definition is looked up once per run.
    std::uint16_t lastId = 0;
    // Null forces a lookup at the first block, as the starting id 0 could match a real one.
    const Items::BlockData* lastBlock = nullptr;
    std::uint16_t lastIndex = 0;  // in out.Blocks
    bool lastHides = false;
    const ChunkCell* cell = _cells.data();
    for (int z = 0; z < d.z; ++z)
        for (int y = 0; y < d.y; ++y) {
            const int first = out.IndexOf({0, y, z});
            VoxelCell* row = out.Cells.data() + first;
            // Must agree with the border pass: with d.y = 16 and one word per row, y = 2, z = 1
            // gives 3 + 18 * 2 = row 39.
            const int bitRow = ((y + 1) + (d.y + 2) * (z + 1)) * words;
            std::uint64_t* hideRow = out.HideBits.data() + bitRow;
            std::uint64_t* blockRow = out.BlockBits.data() + bitRow;
            std::uint64_t hideWord = 0, blockWord = 0;
            for (int x = 0; x < d.x; ++x, ++cell) {
                const int bit = x + 1;
                if (cell->Kind != CellKind::Block) {
                    row[x] = VoxelCell{};
                } else {
                    if (!lastBlock || cell->BlockId != lastId) {
                        lastId = cell->BlockId;
                        lastBlock = _world->BlockById(lastId);
                        lastIndex = out.IndexOfBlock(lastBlock);
                        lastHides = !lastBlock->ShowsNeighborFaces();
                    }
                    row[x] = {lastIndex, cell->Orientation, lastHides};
                    // Set only for blocks that hide the faces behind them, while the block mask
                    // below takes every block.
                    hideWord |= std::uint64_t{lastHides} << (bit & 63);
                    blockWord |= std::uint64_t{1} << (bit & 63);
                }
                // Words are written out when full and at the row's end. With d.x = 70, x = 62
                // completes the first word and x = 69 writes bits 64 to 70 into the second.
                if ((bit & 63) == 63 || x == d.x - 1) {
                    hideRow[bit / 64] |= hideWord;
                    blockRow[bit / 64] |= blockWord;
                    hideWord = blockWord = 0;
                }
            }
        }
    // The six border planes, each read from one neighbour chunk; edges and corners
    // are never looked at.
    const int outStride[3] = {1, d.x + 2, (d.x + 2) * (d.y + 2)};
    const int cellStride[3] = {1, d.x, d.x * d.y};
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = -1; side <= 1; side += 2) {
            glm::ivec3 step(0);
            step[axis] = side;
            // The two axes spanning the plane: y and z for x, x and z for y, x and y for z.
            const int u = axis == 0 ? 1 : 0, w = axis == 2 ? 1 : 2;
            const int layer = side < 0 ? -1 : d[axis];
            // The layer that touches this chunk: with 16 cells, border layer -1 reads the
            // neighbour's layer 15, and border layer 16 reads its layer 0.
            const int neighbourLayer = side < 0 ? d[axis] - 1 : 0;
            // Toward the floor or the world's sides every face is culled; toward the
            // top, or where no chunk exists, every face is drawn.
            const glm::ivec3 first = GlobalPosition + step * (side < 0 ? 1 : d[axis]);
            bool hideAll = false;
            // One cell answers for the whole plane, which relies on the world's sides lying on
            // chunk edges.
            if (axis != 1 || side < 0) hideAll = !_world->IsInsideWorldFloorAndSides(first);
            const glm::ivec3 coord = grid.ChunkCoordOfCell(GlobalPosition) + step;
            const WorldChunk* neighbour = !hideAll && grid.IsChunkCoordInside(coord) ? _world->ChunkAt(grid.ChunkIndex(coord)) : nullptr;
            // Flat strides, so the inner loop indexes no vector by a run-time axis.
            const int outBase = out.IndexOf({0, 0, 0}) + layer * outStride[axis];
            const int cellBase = neighbourLayer * cellStride[axis];
            // The plane's cells in the row masks: the padded x is the bit, y and z the row.
            const int py = d.y + 2;
            // For the +x plane with 16-cell sides, the bit stays 17 while a and b walk y and z: a
            // = 2, b = 3 gives row 19 + 2 + 3 * 18 = 75, the same as (y + 1) + 18 * (z + 1).
            const int bitBase = axis == 0 ? layer + 1 : 1;
            const int bitStepA = axis == 0 ? 0 : 1;
            const int rowBase = axis == 0 ? 1 + py : axis == 1 ? (layer + 1) + py : 1 + py * (layer + 1);
            const int rowStepA = axis == 0 ? 1 : 0;
            const int rowStepB = axis == 2 ? 1 : py;
            for (int b = 0; b < d[w]; ++b) {
                for (int a = 0; a < d[u]; ++a) {
                    bool hides = hideAll;
                    if (neighbour) {
                        const ChunkCell& c = neighbour->_cells[static_cast<std::size_t>(cellBase + a * cellStride[u] + b * cellStride[w])];
                        if (c.Kind == CellKind::Block) {
                            if (!lastBlock || c.BlockId != lastId) {
                                lastId = c.BlockId;
                                lastBlock = _world->BlockById(lastId);
                                // The block's index in the copy is not refreshed here, which is
                                // fine only because the interior is finished and border cells
                                // never store it.
                                lastHides = !lastBlock->ShowsNeighborFaces();
                            }
                            hides = lastHides;
                        } else {
                            hides = false;
                        }
                    }
                    // Only the hiding flag is written. A border cell's other fields mean nothing,
                    // and it gets no bit in the block mask, so it yields no faces of its own.
                    out.Cells[static_cast<std::size_t>(outBase + a * outStride[u] + b * outStride[w])].Hides = hides;
                    if (hides) {
                        const int bit = bitBase + a * bitStepA;
                        const int bitRow = rowBase + a * rowStepA + b * rowStepB;
                        out.HideBits[static_cast<std::size_t>(bitRow * words + bit / 64)] |= std::uint64_t{1} << (bit % 64);
                    }
                }
            }
        }
    }
    out.RowBitsReady = true;
}

void WorldChunk::Show() {
    _shown = true;
    if (_visual && !_visual->isActiveAndEnabled()) _visual->gameObject()->SetActive(true);
}

void WorldChunk::Hide() {
    _shown = false;
    if (_visual) _visual->gameObject()->SetActive(false);
}

bool WorldChunk::ShouldRender() const {
    // A chunk whose object is off reports false even when stale; it has to be shown first.
    return _visual && _visual->isActiveAndEnabled() && (!_visual->IsInitialized || _staleWhileHidden);
}

void WorldChunk::Render() {
    // A hidden chunk is built when it is shown again; an emptied one that is still
    // shown is rebuilt even though its object is off.
    if (!_visual) return;
    if (!_shown) {
        // A mesh that was never built needs no mark, because ShouldRender already asks for it.
        _staleWhileHidden = _visual->IsInitialized;
        return;
    }
    _staleWhileHidden = false;
    _visual->Render(*this);
}

WorldChunk::BlockRecords WorldChunk::GetBlocksToSave() const {
    BlockRecords out;
    out.reserve(static_cast<std::size_t>(_blockCount));
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const ChunkCell& c = _cells[i];
        // Occupants are left out. The records come in cell order and can be passed back to the
        // constructor.
        if (c.Kind == CellKind::Block) out.emplace_back(static_cast<std::uint16_t>(i), c.Orientation, c.BlockId);
    }
    return out;
}

}  // namespace Tolvarin::Core::Worlds
