// The states the golem and the boar share: idle (turning until ground is ahead),
// patrol to random points, and chase with detours around what blocks the way.
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Core/Utils/StateMachine/StateBase.h"

namespace Tolvarin::Core::Enemies {
class EnemyData;
class EnemyReachZone;
}  // namespace Tolvarin::Core::Enemies

namespace Tolvarin::Game::Enemies {

class LandEnemy;

class LandEnemyIdleState : public Core::Utils::StateMachine::StateBase {
public:
    explicit LandEnemyIdleState(LandEnemy* actor);
    void Begin() override;
    void End() override { _idleTimer = 0.0f; }
    Core::Utils::StateMachine::IState* Update() override;
    bool IsIdleTimeElapsed() const { return _idleTimer >= _idleDuration; }
    // Ground a grounded-offset ahead, whatever the water line.
    bool IsGroundedAhead() const;

private:
    void TurnLookTarget();
    LandEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    glm::vec3 _lookDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 _targetLookPosition{0.0f};
    float _idleTimer = 0.0f;
    float _idleDuration = 1.0f;
};

class LandEnemyPatrolState : public Core::Utils::StateMachine::StateBase {
public:
    explicit LandEnemyPatrolState(LandEnemy* actor);
    void Begin() override;
    void End() override {}
    Core::Utils::StateMachine::IState* Update() override;
    bool CanMoveToPatrolPoint() const { return _canMoveToPatrolPoint; }
    const glm::vec3& PatrolTarget() const { return _patrolTargetPoint; }

private:
    void ChoosePatrolPoint();
    LandEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    glm::vec3 _patrolTargetPoint{0.0f};
    float _changeTargetTimer = 0.0f;
    bool _canMoveToPatrolPoint = true;
};

class LandEnemyChaseState : public Core::Utils::StateMachine::StateBase {
public:
    explicit LandEnemyChaseState(LandEnemy* actor);
    void Begin() override;
    void End() override {}
    Core::Utils::StateMachine::IState* Update() override;
    const glm::vec3& NextPathPosition() const { return _nextChasePathPosition; }

private:
    void SetNextPathPosition(glm::vec3 p);
    void DrawChaseAxis();
    LandEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    Core::Enemies::EnemyReachZone* _chaseZone;
    glm::vec3 _chaseDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 _nextChasePathPosition{0.0f};
    float _detourTimer = 0.0f;
};

// The land machines' transitions, in the order they are checked. The attack state
// leaves to chase when it cannot attack but can chase, to idle when it can do neither.
void AddLandTransitions(LandEnemy* actor, LandEnemyIdleState* idle, LandEnemyPatrolState* patrol,
                        LandEnemyChaseState* chase, Core::Utils::StateMachine::StateBase* attack);

}  // namespace Tolvarin::Game::Enemies
