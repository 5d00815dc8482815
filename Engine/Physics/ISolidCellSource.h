// A grid of solid unit cells that the physics collides with and casts rays into,
// without a collider per cell. The voxel world implements it; cell (x, y, z) spans
// x..x+1, y..y+1, z..z+1.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

class ISolidCellSource {
public:
    virtual ~ISolidCellSource() = default;
    virtual bool IsSolidCell(const glm::ivec3& cell) const = 0;
    // The box of cells that can be solid (inclusive); false when unbounded. Rays clip to it.
    virtual bool TryGetCellRange(glm::ivec3& /*min*/, glm::ivec3& /*max*/) const { return false; }
};

}  // namespace Engine
