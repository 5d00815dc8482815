/*
 * Fixes a world's derived sizes and boxes, and turns chunk and cell coordinates into flat indices
 * and back. The count-based constructor computes the derived values through Derive(), while the
 * settings-based one copies them ready-made. The index functions check no range, so a coordinate
 * has to pass IsChunkCoordInside or a similar test first.
 */
#include "Scripts/Core/Worlds/WorldGrid.h"

#include <cmath>

#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

namespace Tolvarin::Core::Worlds {

WorldGrid::WorldGrid(glm::ivec3 chunksCount, glm::ivec3 chunkDimension)
    : ChunksCount(chunksCount), ChunkDimension(chunkDimension) {
    Derive();
}

// BoundsOffset is not copied and keeps its default, so a later Derive() would replace the copied
// boxes with ones computed from that default.
WorldGrid::WorldGrid(const Data::WorldSettingsData& settings)
    : ChunksCount(settings.ChunksCount()),
      ChunkDimension(settings.ChunkDimension()),
      ChunksDrawDistance(settings.ChunksDrawDistance()),
      InitialDrawDistance(settings.InitialDrawDistance()),
      WorldSize(settings.WorldSize()),
      WorldCentre(settings.WorldCentre()),
      WorldBounds(settings.WorldBounds().center, settings.WorldBounds().size()),
      RespawnBounds(settings.RespawnBounds().center, settings.RespawnBounds().size()) {}

// With the defaults, WorldSize is 416 x 100 x 416 and the centre 208, 50, 208. The respawn box
// then spans x and z from 5 to 411 and y from -5 to 95.
void WorldGrid::Derive() {
    WorldSize = ChunksCount * ChunkDimension;
    WorldCentre = WorldSize / 2;
    WorldBounds = GridBox(glm::vec3(WorldCentre), glm::vec3(WorldSize));
    const glm::ivec3 respawnCentre(WorldCentre.x, WorldCentre.y - BoundsOffset.y, WorldCentre.z);
    const glm::ivec3 respawnSize(WorldSize.x - BoundsOffset.x, WorldSize.y, WorldSize.z - BoundsOffset.z);
    RespawnBounds = GridBox(glm::vec3(respawnCentre), glm::vec3(respawnSize));
}

// The small bias puts 2.99995 in cell 3 instead of 2. std::floor is needed because a bare cast
// would put -0.5 in cell 0 rather than -1.
glm::ivec3 WorldGrid::FloorToCell(glm::vec3 p) {
    return {static_cast<int>(std::floor(p.x + 0.0001f)), static_cast<int>(std::floor(p.y + 0.0001f)),
            static_cast<int>(std::floor(p.z + 0.0001f))};
}

bool WorldGrid::IsChunkCoordInside(glm::ivec3 c) const {
    return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < ChunksCount.x && c.y < ChunksCount.y && c.z < ChunksCount.z;
}

// x runs fastest, then y, then z: in a 26 x 10 x 26 world, chunk (1, 2, 3) gives 1 + 26 * (2 + 10
// * 3) = 833. More than 65536 chunks would wrap the result.
std::uint16_t WorldGrid::ChunkIndex(glm::ivec3 c) const {
    return static_cast<std::uint16_t>(c.x + ChunksCount.x * (c.y + ChunksCount.y * c.z));
}

// Undoes ChunkIndex: 833 gives 833 % 26 = 1, 32 % 10 = 2 and 833 / 260 = 3.
glm::ivec3 WorldGrid::ChunkCoordFromIndex(int index) const {
    return {index % ChunksCount.x, (index / ChunksCount.x) % ChunksCount.y, index / (ChunksCount.x * ChunksCount.y)};
}

// Same layout as ChunkIndex, so a chunk may hold at most 65536 cells; the default one has 2560.
std::uint16_t WorldGrid::CellIndex(glm::ivec3 l) const {
    return static_cast<std::uint16_t>(l.x + ChunkDimension.x * (l.y + ChunkDimension.y * l.z));
}

glm::ivec3 WorldGrid::LocalFromCellIndex(int index) const {
    return {index % ChunkDimension.x, (index / ChunkDimension.x) % ChunkDimension.y,
            index / (ChunkDimension.x * ChunkDimension.y)};
}

// Half-open, unlike IsInWorldBounds: a cell at x = WorldSize.x is refused here but accepted there.
bool WorldGrid::IsInWorldBox(glm::ivec3 v) const {
    return v.x >= 0 && v.y >= 0 && v.z >= 0 && v.x < WorldSize.x && v.y < WorldSize.y && v.z < WorldSize.z;
}

}  // namespace Tolvarin::Core::Worlds
