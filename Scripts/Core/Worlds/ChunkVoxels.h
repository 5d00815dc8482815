// A self-contained copy of one chunk for the mesher: the chunk's cells plus a
// one-cell border sampled from its neighbours, so meshing never reads the world.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds {

struct VoxelCell {
    const Items::BlockData* Block = nullptr;  // interior cells only
    std::uint8_t Orientation = 0;
    bool Hides = false;  // the face toward this cell is culled
};

struct ChunkVoxels {
    glm::ivec3 Dimension{0};  // interior size
    glm::ivec3 Origin{0};     // world cell of interior (0, 0, 0)
    std::vector<VoxelCell> Cells;  // (Dimension + 2) per axis, x fastest, then y, then z
    int BlockCount = 0;

    // Sizes for a chunk and empties every cell, keeping the storage.
    void Reset(glm::ivec3 dimension, glm::ivec3 origin);
    // Like Reset, but keeps the cells when the size is unchanged: for a writer that
    // sets every interior cell and the Hides of every face-border cell itself.
    void Reuse(glm::ivec3 dimension, glm::ivec3 origin);
    // local runs from -1 to Dimension on every axis.
    int IndexOf(glm::ivec3 local) const {
        return (local.x + 1) + (Dimension.x + 2) * ((local.y + 1) + (Dimension.y + 2) * (local.z + 1));
    }
    VoxelCell& At(glm::ivec3 local) { return Cells[static_cast<std::size_t>(IndexOf(local))]; }
    const VoxelCell& At(glm::ivec3 local) const { return Cells[static_cast<std::size_t>(IndexOf(local))]; }
};

}  // namespace Tolvarin::Core::Worlds
