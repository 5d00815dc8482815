// The small pieces of motion the enemy kinds share: moving toward a point, turning
// a direction about an axis, and the yaw-only turn toward a target.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class Transform;
struct Bounds;
}  // namespace Engine

namespace Tolvarin::Core::Enemies::Motion {

// Straight toward target by at most maxStep, reaching it when closer.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 target, float maxStep);
// direction turned by degrees about axis.
glm::vec3 Turn(glm::vec3 direction, float degrees, glm::vec3 axis);
// Normalised, or zero when shorter than 0.00001.
glm::vec3 SafeNormalize(glm::vec3 v);
// A patrol point: x and z uniform over the box, at height y.
glm::vec3 RandomPointIn(const Engine::Bounds& box, float y);
// Turns the transform toward target by the slerp factor, then keeps only its yaw;
// nothing when the target is within 0.01.
void LookAtYaw(Engine::Transform& transform, glm::vec3 target, float factor);

}  // namespace Tolvarin::Core::Enemies::Motion
