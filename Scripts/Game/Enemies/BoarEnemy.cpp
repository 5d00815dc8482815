/*
 * Gates chasing and attacking behind one flag, _isAggressive, which is read from the enemy data at
 * Start and Respawn and raised by damage. CanChase and CanAttack need both the flag and a target
 * in their zone. The state machine combines the land idle, patrol and chase states with an attack
 * state and starts in idle.
 */
#include "Scripts/Game/Enemies/BoarEnemy.h"

#include "Scripts/Core/Enemies/EnemyAttackState.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Game/Enemies/LandEnemyStates.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;

namespace {

class BoarStateMachine : public EnemyStateMachine {
public:
    explicit BoarStateMachine(BoarEnemy* actor) : _actor(actor) {}
    void InitStates() override {
        _idleState = std::make_unique<LandEnemyIdleState>(_actor);
        _patrolState = std::make_unique<LandEnemyPatrolState>(_actor);
        _chaseState = std::make_unique<LandEnemyChaseState>(_actor);
        _attackState = std::make_unique<EnemyAttackState>(_actor);
        // The states must exist before this, as the transitions are given raw pointers to them;
        // the machine keeps ownership.
        AddLandTransitions(_actor, _idleState.get(), _patrolState.get(), _chaseState.get(), _attackState.get());
        SetInitialState(_idleState.get());
    }
    void Reset() { SetInitialState(_idleState.get()); }

private:
    BoarEnemy* _actor;
    std::unique_ptr<LandEnemyIdleState> _idleState;
    std::unique_ptr<LandEnemyPatrolState> _patrolState;
    std::unique_ptr<LandEnemyChaseState> _chaseState;
    std::unique_ptr<EnemyAttackState> _attackState;
};

}  // namespace

void BoarEnemy::Start() {
    LandEnemy::Start();
    // Without data the boar counts as aggressive.
    _isAggressive = _data ? _data->IsAggressive : true;
}

std::unique_ptr<EnemyStateMachine> BoarEnemy::CreateStateMachine() { return std::make_unique<BoarStateMachine>(this); }

void BoarEnemy::ResetStateMachine() {
    // The cast holds because CreateStateMachine makes nothing but this type.
    if (auto* machine = static_cast<BoarStateMachine*>(StateMachine())) machine->Reset();
}

bool BoarEnemy::CanChase() { return _isAggressive && _chaseZone && _chaseZone->HasTarget(); }
bool BoarEnemy::CanAttack() { return _isAggressive && _attackZone && _attackZone->HasTarget(); }

void BoarEnemy::TakeDamage(float damage) {
    LandEnemy::TakeDamage(damage);
    // The amount does not matter, and the flag stays up until Respawn.
    _isAggressive = true;
}

void BoarEnemy::Respawn() {
    LandEnemy::Respawn();
    _isAggressive = _data ? _data->IsAggressive : true;
}

}  // namespace Tolvarin::Game::Enemies
