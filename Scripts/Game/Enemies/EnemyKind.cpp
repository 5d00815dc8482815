/*
 * Passes state requests on to the animator and hit effect, skipping either when unset, and turns
 * the body toward a target.
 */
#include "Scripts/Game/Enemies/EnemyKind.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyMotion.h"

namespace Tolvarin::Game::Enemies {

void EnemyKind::TriggerAnimation(const std::string& triggerName) {
    if (_animator) _animator->SetTrigger(triggerName);
}

void EnemyKind::SetAnimation(const std::string& animName, bool isActive) {
    if (_animator) _animator->SetBool(animName, isActive);
}

void EnemyKind::LookAtTarget(glm::vec3 target) {
    // The speed is scaled by frame time so the turn doesn't depend on frame rate; 2 serves without
    // data.
    Core::Enemies::Motion::LookAtYaw(transform(), target, (_data ? _data->RotateSpeed : 2.0f) * Engine::Time::deltaTime());
}

void EnemyKind::PlayTakeDamageEffect() {
    if (!_takeDamageEffect) return;
    // Clearing first drops the last hit's particles, so quick hits don't pile up.
    _takeDamageEffect->Clear();
    _takeDamageEffect->Play();
}

}  // namespace Tolvarin::Game::Enemies
