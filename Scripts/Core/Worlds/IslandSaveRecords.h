// In-memory records of a saved world: the island (player cell, things, changed
// chunks), one changed chunk, and one block cell of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Tolvarin::Core::Persistence::SaveModels {

// Holds a saved world as nested values: an island owns its things and chunks, and a chunk owns its
// blocks. Copying an island record therefore copies the whole tree, while the constructors take
// lists by value and move them in.
struct IslandChunkBlockSaveModel {
    // Position within the chunk, x + sx * (y + sy * z): cell (3, 2, 1) of a 16 x 10 x 16 chunk is
    // 3 + 16 * (2 + 10 * 1) = 195.
    std::uint16_t BlockIndex = 0;
    std::uint8_t Orientation = 0;
    std::uint16_t BlockId = 0;
    IslandChunkBlockSaveModel() = default;
    IslandChunkBlockSaveModel(std::uint16_t blockIndex, std::uint8_t orientation, std::uint16_t blockId)
        : BlockIndex(blockIndex), Orientation(orientation), BlockId(blockId) {}
};

struct IslandChunkSaveModel {
    std::uint16_t Index = 0;
    std::vector<IslandChunkBlockSaveModel> Blocks;
    IslandChunkSaveModel() = default;
    IslandChunkSaveModel(std::uint16_t index, std::vector<IslandChunkBlockSaveModel> blocks)
        : Index(index), Blocks(std::move(blocks)) {}
};

struct IslandThingSaveModel {
    std::uint16_t ThingId = 0;
    int GridPositionX = 0, GridPositionY = 0, GridPositionZ = 0;
    std::uint8_t Orientation = 0;
    std::uint8_t Status = 0;
    std::string AdditionalData;
};

struct IslandSaveModel {
    std::string WorldName;
    int DudePositionX = 0, DudePositionY = 0, DudePositionZ = 0;
    std::vector<IslandThingSaveModel> Things;
    // Each record must list its chunk's full contents, since MergeChunks replaces the designed
    // chunk with it whole.
    std::vector<IslandChunkSaveModel> Chunks;
    IslandSaveModel() = default;
    IslandSaveModel(std::string name, glm::ivec3 cell, std::vector<IslandThingSaveModel> things,
                    std::vector<IslandChunkSaveModel> chunks)
        : WorldName(std::move(name)), DudePositionX(cell.x), DudePositionY(cell.y), DudePositionZ(cell.z),
          Things(std::move(things)), Chunks(std::move(chunks)) {}
};

}  // namespace Tolvarin::Core::Persistence::SaveModels
