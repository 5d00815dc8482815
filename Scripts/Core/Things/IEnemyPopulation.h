// What the world's population asks of the enemy spawner: stand an island's enemies
// around the player at load, and bring them back (after the player respawns).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Worlds/Data/IslandEnemySpawnData.h"

namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Core::Things {

class IEnemyPopulation {
public:
    virtual ~IEnemyPopulation() = default;
    virtual void Generate(Worlds::World& world, const std::vector<Worlds::Data::IslandEnemySpawnData>& spawns,
                          glm::vec3 playerPosition) = 0;
    virtual void RespawnEnemies() = 0;
};

}  // namespace Tolvarin::Core::Things
