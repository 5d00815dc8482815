/*
 * Builds the chunk array of a survival world, sized by the grid's chunk count, with a chunk's
 * index as its slot. A saved world fills the slots its model records; the default world leaves
 * them all empty.
 */
#include "Scripts/Game/Worlds/SurvivalWorldGenerator.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/WorldGrid.h"
#include "Scripts/Core/Worlds/WorldModel.h"

namespace Tolvarin::Game::Worlds {

using Core::Worlds::ChunkArray;

ChunkArray SurvivalWorldGenerator::GenerateSavedWorld(const Core::Worlds::WorldGrid& settings, Core::Worlds::WorldModel& model) {
    ChunkArray chunks(static_cast<std::size_t>(settings.ChunkCount()));
    Core::Worlds::World* world = _world ? _world : GetComponent<Core::Worlds::World>();
    if (!world) return chunks;
    for (const auto& record : model.Chunks) {
        // Skips a record outside the grid: with 64 chunks, index 64 would write past the end.
        if (record.Index >= chunks.size()) continue;
        chunks[record.Index] = world->CreateChunk(record.Index, record.Blocks);
    }
    return chunks;
}

ChunkArray SurvivalWorldGenerator::GenerateDefault(const Core::Worlds::WorldGrid& settings) {
    return ChunkArray(static_cast<std::size_t>(settings.ChunkCount()));
}

}  // namespace Tolvarin::Game::Worlds
