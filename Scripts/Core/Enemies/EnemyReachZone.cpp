/*
 * Keeps TargetEntity in step with the trigger callbacks of the sphere, whose radius Init sets.
 * Colliders without a player component change nothing.
 */
#include "Scripts/Core/Enemies/EnemyReachZone.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Core::Enemies {

namespace {
Players::IDudePlayer* PlayerOf(Engine::Collider& other) {
    return other.GetComponent<Players::IDudePlayer>();
}
}  // namespace

void EnemyReachZone::Awake() {
    if (!_collider) _collider = GetComponent<Engine::SphereCollider>();
}

void EnemyReachZone::Init(float radius) {
    // Looked up here as well as in Awake, so the radius is also set when Init runs first.
    if (!_collider) _collider = GetComponent<Engine::SphereCollider>();
    if (_collider) _collider->SetRadius(radius);
}

float EnemyReachZone::Radius() const { return _collider ? _collider->radius() : 0.0f; }

void EnemyReachZone::OnTriggerEnter(Engine::Collider& other) {
    if (auto* player = PlayerOf(other)) TargetEntity = player;
}

void EnemyReachZone::OnTriggerExit(Engine::Collider& other) {
    // Only the current target's exit clears it: if a second player has entered since, the first
    // one leaving changes nothing.
    if (auto* player = PlayerOf(other); player && player == TargetEntity) TargetEntity = nullptr;
}

}  // namespace Tolvarin::Core::Enemies
