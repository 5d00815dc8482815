/*
 * Recognises an island save by its boat's low grid position and shifts chunks, things and the dude
 * up by one chunk, editing the record in place. It returns true only when it made the shift.
 */
#include "Scripts/Core/Persistence/OldSaveAdapter.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Persistence {

bool OldSaveAdapter::TryMoveOneChunkUp(SaveModels::IslandSaveModel& islandSave, glm::ivec3 chunksCount,
                                       glm::ivec3 chunkDimension) {
    auto boat = std::find_if(islandSave.Things.begin(), islandSave.Things.end(),
                             [](const auto& t) { return t.ThingId == BOAT_THING_ITEM_ID; });
    if (boat == islandSave.Things.end() || boat->GridPositionY > BOAT_OLD_POSITION_CHECK_HEIGHT) return false;
    // Guards the divisions and remainders below, which would otherwise divide by zero.
    if (chunksCount.x <= 0 || chunksCount.y <= 0 || chunksCount.z <= 0) return false;

    Engine::Log::Warning("Fixing " + islandSave.WorldName + " save. Move chunks, things and dude one chunk up.");
    std::vector<SaveModels::IslandChunkSaveModel> moved;
    moved.reserve(islandSave.Chunks.size());
    for (auto& chunk : islandSave.Chunks) {
        // An index is x + countX * (y + countY * z). With counts 4,3,2, index 17 splits into x 1,
        // y 1, z 1 and becomes 1 + 4 * (2 + 3) = 21.
        int x = chunk.Index % chunksCount.x;
        int y = (chunk.Index / chunksCount.x) % chunksCount.y;
        int z = chunk.Index / (chunksCount.x * chunksCount.y);
        if (y + 1 >= chunksCount.y) {
            // Moving it up would leave the world box (or alias another chunk's index).
            Engine::Log::Warning("Dropped chunk " + std::to_string(chunk.Index) + " of " + islandSave.WorldName +
                                 ": it would leave the top of the world.");
            continue;
        }
        chunk.Index = static_cast<std::uint16_t>(x + chunksCount.x * ((y + 1) + chunksCount.y * z));
        moved.push_back(std::move(chunk));
    }
    islandSave.Chunks = std::move(moved);
    // Positions move by the chunk's height, not by 1 as the chunk layer does: with chunks 16 high,
    // a thing at 5 goes to 21.
    for (auto& thing : islandSave.Things) thing.GridPositionY += chunkDimension.y;
    islandSave.DudePositionY += chunkDimension.y;
    islandSave.ReplacesAllChunks = true;
    return true;
}

}  // namespace Tolvarin::Core::Persistence
