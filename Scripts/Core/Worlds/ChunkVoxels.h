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
    // Bit masks of the padded copy, one bit per cell (bit x + 1 for cell x) and
    // RowWords words per x row, the last a spare that stays zero: the cells that hide
    // the face toward them, and the blocks. The chunk's copy fills them as it writes
    // the cells; an edit through At() leaves them for the mesher to build again.
    int RowWords = 0;
    std::vector<std::uint64_t> HideBits, BlockBits;
    bool RowBitsReady = false;

    // Sizes for a chunk and empties every cell, keeping the storage.
    void Reset(glm::ivec3 dimension, glm::ivec3 origin);
    // Like Reset, but keeps the cells when the size is unchanged: for a writer that
    // sets every interior cell and the Hides of every face-border cell itself.
    void Reuse(glm::ivec3 dimension, glm::ivec3 origin);
    // local runs from -1 to Dimension on every axis.
    static int WordsPerRow(int paddedX) { return (paddedX + 63) / 64 + 1; }
    int IndexOf(glm::ivec3 local) const {
        return (local.x + 1) + (Dimension.x + 2) * ((local.y + 1) + (Dimension.y + 2) * (local.z + 1));
    }
    VoxelCell& At(glm::ivec3 local) {
        RowBitsReady = false;
        return Cells[static_cast<std::size_t>(IndexOf(local))];
    }
    const VoxelCell& At(glm::ivec3 local) const { return Cells[static_cast<std::size_t>(IndexOf(local))]; }
};

}  // namespace Tolvarin::Core::Worlds
