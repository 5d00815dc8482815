// The shark's behaviour: idle, patrol and chase states (the attack is the shared
// one) and the machine that links them.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "Engine/Physics/PhysicsWorld.h"
#include "Scripts/Core/Enemies/EnemyStateMachine.h"
#include "Scripts/Core/Utils/StateMachine/StateBase.h"

namespace Tolvarin::Core::Enemies {
// Declarations are enough for the pointers below, and they keep the full headers out of this one.
class EnemyAttackState;
class EnemyData;
class EnemyReachZone;
}  // namespace Tolvarin::Core::Enemies

namespace Tolvarin::Game::Enemies {

class SharkEnemy;

class SharkIdleState : public Core::Utils::StateMachine::StateBase {
public:
    static constexpr const char* PATROL_ANIM_TRIGGER = "Patrol";
    explicit SharkIdleState(SharkEnemy* actor);
    void Begin() override;
    void End() override {}
    Core::Utils::StateMachine::IState* Update() override;
    // Both exits from idle depend on this, so the shark cannot leave its rest earlier.
    bool IsIdleTimeElapsed() const { return _idleTimer >= _idleDuration; }

private:
    SharkEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    float _idleTimer = 0.0f;
    // Used as it stands when idle is entered without Begin; otherwise Begin replaces it.
    float _idleDuration = 1.0f;
};

// Swims to random points at the shark's own height, replacing a point when the way is blocked or
// its time runs out.
class SharkPatrolState : public Core::Utils::StateMachine::StateBase {
public:
    static constexpr const char* PATROL_ANIM_TRIGGER = "Patrol";
    explicit SharkPatrolState(SharkEnemy* actor);
    void Begin() override;
    void End() override;
    Core::Utils::StateMachine::IState* Update() override;
    const glm::vec3& PatrolTarget() const { return _patrolTargetPoint; }

private:
    void ChoosePatrolPoint();
    SharkEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    glm::vec3 _patrolTargetPoint{0.0f};
    float _changeTargetTimer = 0.0f;
    // Reused by every cast. One slot is enough, since only whether something was hit matters.
    Engine::RaycastHit _hitResults[1];
};

// Follows the player in short segments, so the point it heads for is usually not the player's
// position.
class SharkChaseState : public Core::Utils::StateMachine::StateBase {
public:
    static constexpr const char* CHASE_ANIM_TRIGGER = "Chase";
    explicit SharkChaseState(SharkEnemy* actor);
    void Begin() override;
    void End() override;
    Core::Utils::StateMachine::IState* Update() override;
    const glm::vec3& NextPathPosition() const { return _nextChasePathPosition; }

private:
    // Where to head next; false when the way is blocked and the shark waits a frame.
    bool FindPathPosition();
    SharkEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    // Taken from the actor at construction and possibly null, so it is checked before each use.
    Core::Enemies::EnemyReachZone* _chaseZone;
    Engine::RaycastHit _hitResults[1];
    // Up or down, drawn in Begin; the sign decides which side the path turns to.
    glm::vec3 _chaseDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 _nextChasePathPosition{0.0f};
};

// Owns the states and their links. Until InitStates has run the state pointers are null, so it
// must come before Reset or any update.
class SharkStateMachine : public Core::Enemies::EnemyStateMachine {
public:
    explicit SharkStateMachine(SharkEnemy* actor);
    ~SharkStateMachine() override;
    void InitStates() override;
    // Back to idle without its Begin.
    void Reset();

private:
    SharkEnemy* _actor;
    // The transitions point at these objects without owning them, so they must live as long as the
    // machine uses them.
    std::unique_ptr<SharkIdleState> _idleState;
    std::unique_ptr<SharkPatrolState> _patrolState;
    std::unique_ptr<SharkChaseState> _chaseState;
    std::unique_ptr<Core::Enemies::EnemyAttackState> _attackState;
};

}  // namespace Tolvarin::Game::Enemies
