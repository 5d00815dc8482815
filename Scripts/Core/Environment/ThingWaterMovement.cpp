/*
 * Moves a thing by writing its transform each frame, along a direction worked out once in MoveTo.
 * Stop or a trigger contact ends the drift and undoes the body and collider switches.
 */
#include "Scripts/Core/Environment/ThingWaterMovement.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Tolvarin::Core::Environment {

void ThingWaterMovement::MoveTo(const glm::vec3& worldPoint) {
    _targetPoint = worldPoint;
    _isMoving = true;
    const glm::vec3 d = worldPoint - transform().position();
    // A point 3 across and 4 up gives length 5 and a flat direction of 0.6, so the drift runs at
    // 0.6 of _moveSpeed.
    const float length = glm::length(d);
    // NOTE: the length counts the height too, so a point above or below slows the drift.
    _moveDirection = length > 0.00001f ? glm::vec3(d.x / length, 0.0f, d.z / length) : glm::vec3(0.0f);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    if (_collider) _collider->SetTrigger(true);
}

void ThingWaterMovement::Stop() {
    _isMoving = false;
    if (_rigidbody) _rigidbody->SetKinematic(true);
    if (_collider) _collider->SetTrigger(false);
}

void ThingWaterMovement::OnTriggerEnter(Engine::Collider&) {
    if (_isMoving) Stop();
}

void ThingWaterMovement::Update() {
    if (!_isMoving) return;
    transform().SetPosition(transform().position() + _moveDirection * (_moveSpeed * Engine::Time::deltaTime()));
}

}  // namespace Tolvarin::Core::Environment
