/*
 * Gives colliders their default behaviour: the shape queries go through the virtual TryGetShape,
 * so a collider with one shape need override only that, and enabling or disabling the component
 * adds it to or removes it from the current physics world.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

int Collider::layer() const { return gameObject()->layer(); }

// Searches the parents at each call, so a child's collider belongs to the body above it.
Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::CollectShapes(const glm::vec3& lo, const glm::vec3& hi, std::vector<PhysicsShape>& out) const {
    PhysicsShape s;
    if (!TryGetShape(s)) return;
    // The comparison includes equality, so a shape that merely touches the box is still listed.
    if (glm::all(glm::lessThanEqual(s.Min(), hi)) && glm::all(glm::lessThanEqual(lo, s.Max()))) out.push_back(s);
}

bool Collider::RaycastLocal(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                            ShapeMath::RayResult& out) const {
    PhysicsShape s;
    return TryGetShape(s) && ShapeMath::RaycastShape(s, origin, dir, maxDistance, out);
}

void Collider::OnEnable() { PhysicsWorld::Current().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Current().Unregister(this); }

}  // namespace Engine
