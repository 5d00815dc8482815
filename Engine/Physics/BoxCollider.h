// A solid or trigger box around a thing or a creature. The box follows its object's
// position and scale; a turned object gets the upright box around its turned box.
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& c) { _center = c; }
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& s) { _size = s; }

    Bounds bounds() const override;
    bool TryGetShape(PhysicsShape& out) const override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace Engine
