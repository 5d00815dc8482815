// The golem's own states: dormancy until woken, and the attack that makes every
// third blow a strong one; with the shared land states they form its machine.
#pragma once

#include <memory>

#include "Scripts/Core/Enemies/EnemyStateMachine.h"
#include "Scripts/Core/Utils/StateMachine/StateBase.h"

namespace Tolvarin::Core::Enemies {
class EnemyData;
class EnemyReachZone;
}  // namespace Tolvarin::Core::Enemies

namespace Tolvarin::Game::Enemies {

class GolemEnemy;
class LandEnemyIdleState;
class LandEnemyPatrolState;
class LandEnemyChaseState;

class GolemGatherState : public Core::Utils::StateMachine::StateBase {
public:
    static constexpr const char* GATHER_ANIM_TRIGGER = "Gather";
    explicit GolemGatherState(GolemEnemy* actor);
    void Begin() override {}
    void End() override {}
    Core::Utils::StateMachine::IState* Update() override;
    bool IsGatherTriggered() const { return _isGatherTriggered; }
    // Woken and the waking time is over.
    bool IsAwake() const;

private:
    GolemEnemy* _actor;
    float _gatherTriggerTime = 0.0f;
    bool _isGatherTriggered = false;
};

class GolemAttackState : public Core::Utils::StateMachine::StateBase {
public:
    explicit GolemAttackState(GolemEnemy* actor);
    void Begin() override;
    void End() override;
    Core::Utils::StateMachine::IState* Update() override;
    int AttackCounter() const { return _attackCounter; }

private:
    GolemEnemy* _actor;
    const Core::Enemies::EnemyData* _data;
    Core::Enemies::EnemyReachZone* _attackZone;
    float _attackTimer = 0.0f;
    int _attackCounter = 0;
};

class GolemStateMachine : public Core::Enemies::EnemyStateMachine {
public:
    explicit GolemStateMachine(GolemEnemy* actor);
    ~GolemStateMachine() override;
    void InitStates() override;
    // Back to the gather state without its Begin; a woken golem leaves it at once.
    void Reset();
    const GolemGatherState* Gather() const { return _gatherState.get(); }

private:
    GolemEnemy* _actor;
    std::unique_ptr<GolemGatherState> _gatherState;
    std::unique_ptr<LandEnemyIdleState> _idleState;
    std::unique_ptr<LandEnemyPatrolState> _patrolState;
    std::unique_ptr<LandEnemyChaseState> _chaseState;
    std::unique_ptr<GolemAttackState> _attackState;
};

}  // namespace Tolvarin::Game::Enemies
