/*
 * Turns an enemy towards the player in its attack zone and strikes at a fixed interval. The
 * constructor takes the actor's data and zone once and sizes the zone, so both must be in place
 * before the state is built.
 */
#include "Scripts/Core/Enemies/EnemyAttackState.h"

#include "Engine/Core/Time.h"
#include "Scripts/Core/Enemies/BaseEnemyEntity.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Core::Enemies {

EnemyAttackState::EnemyAttackState(BaseEnemyEntity* actor)
    : _actor(actor), _data(actor->Data()), _attackZone(actor->AttackZone()) {
    _name = "EnemyAttackState";
    if (_attackZone && _data) _attackZone->Init(_data->AttackZoneRadius);
}

// With TimeBetweenAttack 2 the timer starts at 1, so the first attack can come after 1 second.
void EnemyAttackState::Begin() { _attackTimer = _data ? _data->SimpleAttack.TimeBetweenAttack * 0.5f : 0.0f; }

Utils::StateMachine::IState* EnemyAttackState::Update() {
    // Runs on without a target too, so a player who comes into reach after the interval has passed
    // is attacked on that update.
    _attackTimer += Engine::Time::deltaTime();
    if (_attackZone && _attackZone->HasTarget() && _data) {
        Players::IDudePlayer* target = _attackZone->TargetEntity;
        _actor->LookAtTarget(target->Position());
        if (_attackTimer >= _data->SimpleAttack.TimeBetweenAttack) {
            _actor->Attack(target, _data->SimpleAttack);
            _attackTimer = 0.0f;
        }
    }
    return FindNextState();
}

// Attacking comes first: while CanAttack() holds, neither condition is true, and once it fails
// CanChase() decides between them.
bool EnemyAttackState::ShouldChase() const { return !_actor->CanAttack() && _actor->CanChase(); }
bool EnemyAttackState::ShouldIdle() const { return !_actor->CanAttack() && !_actor->CanChase(); }

}  // namespace Tolvarin::Core::Enemies
