// A grid of square tiles centred on the origin: GridSize tiles of ChunkSize with
// Spacing between them.
#pragma once

#include <glm/glm.hpp>

namespace Tolvarin::Core::Environment {

struct GridHelper {
    glm::ivec2 GridSize{1, 1};
    float ChunkSize = 3.0f;
    float Spacing = 0.0f;

    // The centre of tile (x, y), the halves taken in floating point.
    glm::vec2 GetPosition(int x, int y) const {
        const float step = ChunkSize + Spacing;
        return {(static_cast<float>(x) - static_cast<float>(GridSize.x) / 2.0f + 0.5f) * step,
                (static_cast<float>(y) - static_cast<float>(GridSize.y) / 2.0f + 0.5f) * step};
    }
};

}  // namespace Tolvarin::Core::Environment
