// Repairs island saves made while the island designs sat one chunk lower: when the
// boat stands at a height of at most 5, chunks, things and the player move one chunk up.
#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"

namespace Tolvarin::Core::Persistence {

class OldSaveAdapter {
public:
    static constexpr int BOAT_THING_ITEM_ID = 320;
    static constexpr int BOAT_OLD_POSITION_CHECK_HEIGHT = 5;

    // chunksCount and chunkDimension are the world settings' ChunksCount and ChunkDimension.
    // Returns true when the save was moved; the caller then saves it at once, and the
    // store replaces the whole chunk folder. Chunks that would leave the top of the world
    // are dropped with a warning.
    static bool TryMoveOneChunkUp(SaveModels::IslandSaveModel& islandSave, glm::ivec3 chunksCount, glm::ivec3 chunkDimension);
};

}  // namespace Tolvarin::Core::Persistence
