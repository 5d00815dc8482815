// Projection of world points to screen pixels for on-screen markers, from a camera's
// view-projection matrix (GL clip conventions), so it needs no renderer.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

// x, y: pixels from the bottom-left; z: depth in front of the camera (positive when
// in front, negative behind). Returns false when the point is behind the camera.
bool WorldToScreenPoint(const glm::mat4& viewProjection, const glm::vec3& world, glm::vec2 screenSize, glm::vec3& out);

}  // namespace Engine
