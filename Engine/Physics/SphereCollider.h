// A solid or trigger sphere; the radius grows with the object's largest scale.
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& c) { _center = c; }
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }

    glm::vec3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;
    bool TryGetShape(PhysicsShape& out) const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace Engine
