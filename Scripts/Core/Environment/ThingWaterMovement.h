// A thing drifting over the water toward a point (the barrels): it moves flat
// toward the point at its speed until it touches something or is stopped; there is
// no arrival test.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Physics/ITriggerListener.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Tolvarin::Core::Environment {

class ThingWaterMovement : public Engine::Component, public Engine::ITriggerListener {
public:
    // Editor-set.
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::Collider* _collider = nullptr;
    float _moveSpeed = 1.0f;

    // Starts moving; the body turns dynamic and the collider a trigger meanwhile.
    void MoveTo(const glm::vec3& worldPoint);
    void Stop();
    bool IsMoving() const { return _isMoving; }
    const glm::vec3& MoveDirection() const { return _moveDirection; }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void Update() override;

private:
    glm::vec3 _targetPoint{0.0f};
    glm::vec3 _moveDirection{0.0f};
    bool _isMoving = false;
};

}  // namespace Tolvarin::Core::Environment
