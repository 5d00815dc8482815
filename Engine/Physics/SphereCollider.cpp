/*
 * Turns a sphere given in the object's local space into world space, for both the bounding box and
 * the physics shape.
 */
#include "Engine/Physics/SphereCollider.h"

#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Engine {

glm::vec3 SphereCollider::worldCenter() const { return transform().TransformPoint(_center); }

float SphereCollider::worldRadius() const {
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    glm::vec3 s = glm::abs(transform().lossyScale());
    return std::fabs(_radius) * std::max(s.x, std::max(s.y, s.z));
}

Bounds SphereCollider::bounds() const { return Bounds(worldCenter(), glm::vec3(2.0f * worldRadius())); }

bool SphereCollider::TryGetShape(PhysicsShape& out) const {
    out = PhysicsShape::Sphere(worldCenter(), worldRadius());
    return true;
}

}  // namespace Engine
