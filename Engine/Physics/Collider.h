// Base of the components the physics collides with, casts rays at and reports
// trigger contacts for. A collider takes its layer from its object and registers
// with the physics world while it is enabled.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Physics/ShapeMath.h"
#include "Engine/Rendering/Bounds.h"

namespace Engine {

class Rigidbody;

class Collider : public Component {
public:
    // A trigger reports contacts but never blocks a move and is skipped by queries
    // that ignore triggers.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }

    int layer() const;
    // The world-space box around the collider.
    virtual Bounds bounds() const = 0;
    Rigidbody* attachedRigidbody() const;

    // A primitive collider is one shape; a mesh collider answers false and gives its pieces.
    virtual bool TryGetShape(PhysicsShape& /*out*/) const { return false; }
    virtual void CollectShapes(const glm::vec3& lo, const glm::vec3& hi, std::vector<PhysicsShape>& out) const;
    // The nearest hit of a ray; rays that start inside a primitive do not hit it.
    virtual bool RaycastLocal(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                              ShapeMath::RayResult& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
};

}  // namespace Engine
