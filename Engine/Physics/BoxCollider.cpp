/*
 * Derives the world box from the local centre and size, and uses that same box as the physics
 * shape.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

Bounds BoxCollider::bounds() const {
    return Bounds(_center, glm::abs(_size)).Transformed(transform().localToWorldMatrix());
}

bool BoxCollider::TryGetShape(PhysicsShape& out) const {
    Bounds b = bounds();
    out = PhysicsShape::Box(b.min(), b.max());
    return true;
}

}  // namespace Engine
