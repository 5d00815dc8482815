// Authoring pass: a widening skirt of sand under an island's lowest designed blocks,
// so the island does not float above the sea floor. Merged into the island's chunk
// records (a chunk index keeps one record; designed blocks win their cells).
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Worlds/WorldGrid.h"

namespace Tolvarin::Core::Worlds::Generation {

class IslandDataUnderwaterGenerator {
public:
    int _floorDepth = 3;

    // isTransparent: whether a block id lets light through (those seed no skirt).
    // Returns the number of chunk records that received blocks.
    int GenerateUnderwaterChunks(std::vector<Persistence::SaveModels::IslandChunkSaveModel>& chunks, const WorldGrid& grid,
                                 std::uint16_t sandBlockId, const std::function<bool(std::uint16_t)>& isTransparent) const;

    // The skirt's cells: level 0 (seeds and their four neighbours), then each lower level.
    std::vector<glm::ivec3> FloorPositions(const std::vector<Persistence::SaveModels::IslandChunkSaveModel>& chunks,
                                           const WorldGrid& grid, const std::function<bool(std::uint16_t)>& isTransparent) const;

private:
    static constexpr glm::ivec3 _neighborPositions[4] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
};

}  // namespace Tolvarin::Core::Worlds::Generation
