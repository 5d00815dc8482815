// The shape of one world as the world model, the mesher, streaming and the
// generators read it in their loops: a plain copy of the world settings' counts,
// sizes, distances and boxes, with the grid arithmetic (cells to chunks, flat
// indices) inline. Small test worlds are built directly.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }

namespace Tolvarin::Core::Worlds {

// An axis-aligned box as centre and half-size; both faces count as inside.
// NOTE: the engine has two box types that cannot share a file yet, so the grid keeps
// its own and copies the settings' boxes in.
struct GridBox {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
    GridBox() = default;
    GridBox(glm::vec3 centre, glm::vec3 size) : center(centre), extents(size * 0.5f) {}
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(glm::vec3 p) const {
        const glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

struct WorldGrid {
    glm::ivec3 ChunksCount{26, 10, 26};
    glm::ivec3 ChunkDimension{16, 10, 16};
    glm::ivec3 ChunksDrawDistance{10, 5, 10};
    glm::ivec3 InitialDrawDistance{4, 4, 4};
    glm::ivec3 BoundsOffset{10, 5, 10};

    // Derived by Derive().
    glm::ivec3 WorldSize{0};
    glm::ivec3 WorldCentre{0};
    GridBox WorldBounds;
    GridBox RespawnBounds;

    WorldGrid() { Derive(); }
    WorldGrid(glm::ivec3 chunksCount, glm::ivec3 chunkDimension);
    explicit WorldGrid(const Data::WorldSettingsData& settings);
    void Derive();

    int ChunkCount() const { return ChunksCount.x * ChunksCount.y * ChunksCount.z; }
    int CellsPerChunk() const { return ChunkDimension.x * ChunkDimension.y * ChunkDimension.z; }

    // The cell of a world position: floor(v + 0.0001) per axis.
    static glm::ivec3 FloorToCell(glm::vec3 position);
    // Cell to chunk coordinate, truncating toward zero.
    glm::ivec3 ChunkCoordOfCell(glm::ivec3 cell) const { return cell / ChunkDimension; }
    bool IsChunkCoordInside(glm::ivec3 coord) const;
    std::uint16_t ChunkIndex(glm::ivec3 chunkCoord) const;
    glm::ivec3 ChunkCoordFromIndex(int index) const;
    std::uint16_t CellIndex(glm::ivec3 local) const;
    glm::ivec3 LocalFromCellIndex(int index) const;
    // Inside the closed world box (the chunk's own cell test then refuses the far faces).
    bool IsInWorldBounds(glm::ivec3 cell) const { return WorldBounds.Contains(glm::vec3(cell)); }
    // 0 <= cell < WorldSize on every axis.
    bool IsInWorldBox(glm::ivec3 cell) const;
};

}  // namespace Tolvarin::Core::Worlds
