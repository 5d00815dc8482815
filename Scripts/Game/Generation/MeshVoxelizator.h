// Authoring: turns a closed sculpted mesh into the cells whose integer corner point
// lies inside it, for the island designer to fill with blocks.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Worlds/GeneratedMeshModel.h"

namespace Tolvarin::Game::Generation {

class MeshVoxelizator {
public:
    // Rays toward -z, as far as this.
    static constexpr float RayLength = 100.0f;

    // Cast toward -z counting back faces: a miss is outside; cast again with front faces
    // only: a miss is inside, else inside when that hit is farther than the first.
    static bool IsInsideMesh(const Core::Worlds::GeneratedMeshModel& mesh, glm::vec3 point);
    // The cells from min to max (inclusive) whose corner point lies inside the mesh placed at offset.
    static std::vector<glm::ivec3> Generate(const Core::Worlds::GeneratedMeshModel& mesh, glm::vec3 offset, glm::ivec3 min,
                                            glm::ivec3 max);
};

}  // namespace Tolvarin::Game::Generation
