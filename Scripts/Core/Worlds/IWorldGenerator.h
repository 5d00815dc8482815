// Builds the chunk array of a world: one slot per chunk index, null where no
// chunk exists.
#pragma once

#include <memory>
#include <vector>

namespace Tolvarin::Core::Worlds {

class WorldChunk;
class WorldModel;
struct WorldGrid;

using ChunkArray = std::vector<std::unique_ptr<WorldChunk>>;

class IWorldGenerator {
public:
    virtual ~IWorldGenerator() = default;
    virtual ChunkArray GenerateSavedWorld(const WorldGrid& settings, WorldModel& worldModel) = 0;
    virtual ChunkArray GenerateDefault(const WorldGrid& settings) = 0;
};

}  // namespace Tolvarin::Core::Worlds
