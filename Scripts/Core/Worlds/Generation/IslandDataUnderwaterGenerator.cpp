/*
 * Grows layers of sand downwards and outwards from the undersides of an island's lowest solid
 * blocks and adds them to its chunk records. FloorPositions computes the cells from the designed
 * chunks alone, and GenerateUnderwaterChunks then drops those outside the world box or already
 * occupied. The positions are complete before the first record changes, so new sand can't seed
 * more sand within a run.
 */
#include "Scripts/Core/Worlds/Generation/IslandDataUnderwaterGenerator.h"

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"

namespace Tolvarin::Core::Worlds::Generation {

using Persistence::SaveModels::IslandChunkBlockSaveModel;
using Persistence::SaveModels::IslandChunkSaveModel;

namespace {
// glm vectors have no operator<, which std::set needs. Comparing x, then y, then z also makes the
// order of the generated cells repeatable.
struct CellLess {
    bool operator()(const glm::ivec3& a, const glm::ivec3& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};
}  // namespace

std::vector<glm::ivec3> IslandDataUnderwaterGenerator::FloorPositions(const std::vector<IslandChunkSaveModel>& chunks,
                                                                     const WorldGrid& grid,
                                                                     const std::function<bool(std::uint16_t)>& isTransparent) const {
    // Seeds: one below each solid block on the bottom row of the two lowest chunk layers.
    std::set<glm::ivec3, CellLess> zeroLevel;
    for (const auto& chunk : chunks) {
        const glm::ivec3 coord = grid.ChunkCoordFromIndex(chunk.Index);
        if (coord.y > 1) continue;
        for (const IslandChunkBlockSaveModel& block : chunk.Blocks) {
            const glm::ivec3 local = grid.LocalFromCellIndex(block.BlockIndex);
            if (local.y != 0 || isTransparent(block.BlockId)) continue;
            // For chunks 10 cells high, a bottom-row block in layer 1 has y 10 and seeds y 9. One
            // in layer 0 seeds y -1, which is below the world box.
            const glm::ivec3 seed = coord * grid.ChunkDimension + local - glm::ivec3(0, 1, 0);
            zeroLevel.insert(seed);
            for (const glm::ivec3& n : _neighborPositions) zeroLevel.insert(seed + n);
        }
    }
    std::vector<glm::ivec3> positions(zeroLevel.begin(), zeroLevel.end());
    // Each lower level spreads one cell sideways; a set keeps a cell once per level.
    std::set<glm::ivec3, CellLess> level = zeroLevel;
    // A single seed gives a plus of 5 cells, then 13, 25 and 41 on the three lower levels. Only
    // sideways neighbours are inserted, yet the cell straight below is covered too, because each
    // cell of a level has a neighbour in that same level.
    for (int depth = 0; depth < _floorDepth; ++depth) {
        std::set<glm::ivec3, CellLess> next;
        for (const glm::ivec3& cell : level) {
            for (const glm::ivec3& n : _neighborPositions) next.insert(cell + n - glm::ivec3(0, 1, 0));
        }
        positions.insert(positions.end(), next.begin(), next.end());
        level = std::move(next);
    }
    return positions;
}

int IslandDataUnderwaterGenerator::GenerateUnderwaterChunks(std::vector<IslandChunkSaveModel>& chunks, const WorldGrid& grid,
                                                            std::uint16_t sandBlockId,
                                                            const std::function<bool(std::uint16_t)>& isTransparent) const {
    const std::vector<glm::ivec3> positions = FloorPositions(chunks, grid, isTransparent);

    // If two records share an index, emplace keeps the first as the target for sand, while
    // takenCells gathers the occupied cells of both.
    std::unordered_map<std::uint16_t, std::size_t> recordByIndex;
    std::unordered_map<std::uint16_t, std::set<std::uint16_t>> takenCells;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        recordByIndex.emplace(chunks[i].Index, i);
        auto& taken = takenCells[chunks[i].Index];
        for (const auto& block : chunks[i].Blocks) taken.insert(block.BlockIndex);
    }
    std::set<std::uint16_t> touched;
    for (const glm::ivec3& cell : positions) {
        if (!grid.IsInWorldBox(cell)) continue;
        const glm::ivec3 coord = grid.ChunkCoordOfCell(cell);
        const std::uint16_t chunkIndex = grid.ChunkIndex(coord);
        const std::uint16_t cellIndex = grid.CellIndex(cell - coord * grid.ChunkDimension);
        // NOTE: a chunk index keeps one record, or loading would keep only one of two.
        if (!takenCells[chunkIndex].insert(cellIndex).second) continue;
        // chunks.size() is the position the new record will take, so the append must directly
        // follow a successful emplace. An index is stored rather than a pointer because growing
        // the vector moves its records.
        auto [it, added] = recordByIndex.emplace(chunkIndex, chunks.size());
        if (added) chunks.emplace_back(chunkIndex, std::vector<IslandChunkBlockSaveModel>{});
        chunks[it->second].Blocks.emplace_back(cellIndex, 0, sandBlockId);
        touched.insert(chunkIndex);
    }
    return static_cast<int>(touched.size());
}

}  // namespace Tolvarin::Core::Worlds::Generation
