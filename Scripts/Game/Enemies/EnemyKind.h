// What the shark, the golem and the boar have in common on top of every enemy:
// an animator for their triggers and bools, the chase and attack spheres, the hit
// effect and the yaw-only turn toward a target.
#pragma once

#include "Scripts/Core/Enemies/BaseEnemyEntity.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Tolvarin::Game::Enemies {

class EnemyKind : public Core::Enemies::BaseEnemyEntity {
public:
    // Editor-set.
    Engine::Animator* _animator = nullptr;
    Core::Enemies::EnemyReachZone* _chaseZone = nullptr;
    Core::Enemies::EnemyReachZone* _attackZone = nullptr;
    Engine::ParticleSystem* _takeDamageEffect = nullptr;

    Core::Enemies::EnemyReachZone* ChaseZone() const override { return _chaseZone; }
    Core::Enemies::EnemyReachZone* AttackZone() const override { return _attackZone; }
    void TriggerAnimation(const std::string& triggerName) override;
    void SetAnimation(const std::string& animName, bool isActive) override;
    void LookAtTarget(glm::vec3 targetPosition) override;
    void PlayTakeDamageEffect() override;
};

}  // namespace Tolvarin::Game::Enemies
