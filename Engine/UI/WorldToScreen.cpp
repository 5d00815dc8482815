#include "Engine/UI/WorldToScreen.h"

#include <cmath>

namespace Engine {

bool WorldToScreenPoint(const glm::mat4& viewProjection, const glm::vec3& world, glm::vec2 screenSize, glm::vec3& out) {
    glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    float w = clip.w;
    // A point on the camera plane has no screen position; keep it far off screen.
    float safeW = std::abs(w) < 1e-6f ? (w < 0.0f ? -1e-6f : 1e-6f) : w;
    glm::vec2 ndc = glm::vec2(clip.x, clip.y) / safeW;
    out = glm::vec3((ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, w);
    return w > 0.0f;
}

}  // namespace Engine
