// The records of one world's files: the island file (player cell and placed things)
// and one chunk file per changed chunk (its occupied cells).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace Tolvarin::Core::Persistence::SaveModels {

struct IslandChunkBlockSaveModel {
    IslandChunkBlockSaveModel() = default;
    IslandChunkBlockSaveModel(std::uint16_t blockIndex, std::uint8_t orientation, std::uint16_t blockId)
        : BlockIndex(blockIndex), Orientation(orientation), BlockId(blockId) {}

    std::uint16_t BlockIndex = 0;  // the cell's flat index inside the chunk
    std::uint8_t Orientation = 0;
    std::uint16_t BlockId = 0;  // item id of the block
};

class IslandChunkSaveModel {
public:
    IslandChunkSaveModel() = default;
    IslandChunkSaveModel(std::uint16_t index, std::vector<IslandChunkBlockSaveModel> blocks)
        : Index(index), Blocks(std::move(blocks)) {}

    std::uint16_t Index = 0;  // the chunk's flat index in the world
    std::vector<IslandChunkBlockSaveModel> Blocks;
};

class IslandThingSaveModel {
public:
    IslandThingSaveModel() = default;
    IslandThingSaveModel(std::uint16_t thingId, int x, int y, int z, std::uint8_t orientation, std::uint8_t status,
                         std::string additionalData)
        : ThingId(thingId), GridPositionX(x), GridPositionY(y), GridPositionZ(z), Orientation(orientation), Status(status),
          AdditionalData(std::move(additionalData)) {}

    std::uint16_t ThingId = 0;
    int GridPositionX = 0;
    int GridPositionY = 0;
    int GridPositionZ = 0;
    std::uint8_t Orientation = 0;
    std::uint8_t Status = 0;
    std::string AdditionalData;  // empty when none
};

class IslandSaveModel {
public:
    IslandSaveModel() = default;
    IslandSaveModel(std::string worldName, glm::ivec3 dudePosition, std::vector<IslandThingSaveModel> things,
                    std::vector<IslandChunkSaveModel> chunks)
        : WorldName(std::move(worldName)), DudePositionX(dudePosition.x), DudePositionY(dudePosition.y),
          DudePositionZ(dudePosition.z), Things(std::move(things)), Chunks(std::move(chunks)) {}
    IslandSaveModel(std::string worldName, int x, int y, int z, std::vector<IslandThingSaveModel> things)
        : WorldName(std::move(worldName)), DudePositionX(x), DudePositionY(y), DudePositionZ(z), Things(std::move(things)) {}

    void SetChunks(std::vector<IslandChunkSaveModel> chunks) { Chunks = std::move(chunks); }

    std::string WorldName;
    int DudePositionX = 0;
    int DudePositionY = 0;
    int DudePositionZ = 0;
    std::vector<IslandThingSaveModel> Things;
    std::vector<IslandChunkSaveModel> Chunks;

    // Not stored: set by the old-save repair, whose chunks are the world's complete set,
    // so the store replaces the whole chunk folder instead of writing over it.
    bool ReplacesAllChunks = false;
};

}  // namespace Tolvarin::Core::Persistence::SaveModels
