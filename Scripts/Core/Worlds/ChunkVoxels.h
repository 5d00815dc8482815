// A self-contained copy of one chunk for the mesher: the chunk's cells plus a
// one-cell border sampled from its neighbours, so meshing never reads the world.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds {

// Four bytes a cell, so copying a chunk writes little: the block is an index into
// the copy's Blocks.
struct VoxelCell {
    std::uint16_t Block = 0;  // in ChunkVoxels::Blocks; 0: no block (and the border's cells)
    std::uint8_t Orientation = 0;
    bool Hides = false;  // the face toward this cell is culled
};
static_assert(sizeof(VoxelCell) == 4);

struct ChunkVoxels {
    glm::ivec3 Dimension{0};  // interior size
    glm::ivec3 Origin{0};     // world cell of interior (0, 0, 0)
    std::vector<VoxelCell> Cells;  // (Dimension + 2) per axis, x fastest, then y, then z
    std::vector<const Items::BlockData*> Blocks{nullptr};  // the blocks the cells name; [0] is none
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
    // The index of a block in Blocks, added when new (a chunk holds a few kinds).
    std::uint16_t IndexOfBlock(const Items::BlockData* block) {
        for (std::size_t i = 0; i < Blocks.size(); ++i)
            if (Blocks[i] == block) return static_cast<std::uint16_t>(i);
        Blocks.push_back(block);
        return static_cast<std::uint16_t>(Blocks.size() - 1);
    }
    const Items::BlockData* BlockAt(const VoxelCell& cell) const { return Blocks[cell.Block]; }
    // Puts a block in an interior cell (counted), for builders that fill a copy by hand.
    void Place(glm::ivec3 local, const Items::BlockData* block, std::uint8_t orientation, bool hides) {
        At(local) = {IndexOfBlock(block), orientation, hides};
        ++BlockCount;
    }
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
