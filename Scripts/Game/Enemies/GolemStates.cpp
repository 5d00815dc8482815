/*
 * Drives the golem from sleep to combat. The machine owns the states and starts in the gather
 * state, which watches the chase sphere, starts the waking animation once and hands over to idle
 * when the waking time has passed. From there the shared land transitions lead between idle,
 * patrol, chase and the golem's own attack state.
 */
#include "Scripts/Game/Enemies/GolemStates.h"

#include "Engine/Core/Time.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Enemies/GolemEnemy.h"
#include "Scripts/Game/Enemies/LandEnemyStates.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;
using Core::Utils::StateMachine::IState;

// --- Gather

GolemGatherState::GolemGatherState(GolemEnemy* actor) : _actor(actor) { _name = "GolemGatherState"; }

IState* GolemGatherState::Update() {
    const float now = Engine::Time::time();
    if (!_isGatherTriggered) {
        // Moves along with the clock until the trigger fires, then stays at that moment as the
        // start of the waking time.
        _gatherTriggerTime = now;
        EnemyReachZone* zone = _actor->ChaseZone();
        if (zone && zone->HasTarget()) {
            _actor->TriggerAnimation(GATHER_ANIM_TRIGGER);
            _actor->PlayGatherEffect();
            // Never cleared, so the golem wakes once and the animation and effect aren't started
            // again.
            _isGatherTriggered = true;
        }
    }
    return FindNextState();
}

bool GolemGatherState::IsAwake() const {
    // Triggered at 10 s with a GatherDuration of 4.3, this turns true at 14.3 s.
    return _isGatherTriggered && Engine::Time::time() - _gatherTriggerTime >= _actor->GatherDuration;
}

// --- Attack

GolemAttackState::GolemAttackState(GolemEnemy* actor)
    : _actor(actor), _data(actor->Data()), _attackZone(actor->AttackZone()) {
    _name = "GolemAttackState";
    if (_attackZone && _data) _attackZone->Init(_data->AttackZoneRadius);
}

// NOTE: the timer carries over between fights, so a golem that comes back strikes at once.
void GolemAttackState::Begin() { _actor->SetAnimation("Attacking", true); }
void GolemAttackState::End() { _actor->SetAnimation("Attacking", false); }

IState* GolemAttackState::Update() {
    // Runs on while the sphere is empty too, so a target entering after a full interval is struck
    // in the same update.
    _attackTimer += Engine::Time::deltaTime();
    if (_data && _attackZone && _attackZone->HasTarget()) {
        Core::Players::IDudePlayer* target = _attackZone->TargetEntity;
        _actor->LookAtTarget(target->Position());
        const float interval = _data->SimpleAttack.TimeBetweenAttack;
        // The counter goes 0, 1, 2: the first two blows are simple and raise it, the third finds
        // 2, is strong and sets it back to 0. Both kinds of blow wait for the simple attack's
        // interval.
        if (_attackCounter > 1 && _attackTimer >= interval) {
            _actor->StrongAttack(target, _data->StrongAttack);
            _attackTimer = 0.0f;
            _attackCounter = 0;
        } else if (_attackTimer >= interval) {
            _actor->Attack(target, _data->SimpleAttack);
            _attackTimer = 0.0f;
            ++_attackCounter;
        }
    }
    return FindNextState();
}

// --- Machine

GolemStateMachine::GolemStateMachine(GolemEnemy* actor) : _actor(actor) {}
// Defined here because the header only forward-declares the land states, and unique_ptr needs
// their full types to delete them.
GolemStateMachine::~GolemStateMachine() = default;

void GolemStateMachine::InitStates() {
    _gatherState = std::make_unique<GolemGatherState>(_actor);
    _idleState = std::make_unique<LandEnemyIdleState>(_actor);
    _patrolState = std::make_unique<LandEnemyPatrolState>(_actor);
    _chaseState = std::make_unique<LandEnemyChaseState>(_actor);
    _attackState = std::make_unique<GolemAttackState>(_actor);
    // The condition captures a raw pointer, which stays good as long as the machine keeps this
    // state.
    GolemGatherState* gather = _gatherState.get();
    _gatherState->AddTransition(_idleState.get(), [gather] { return gather->IsAwake(); });
    // Transitions hold plain state pointers, so every state must be created before this call.
    AddLandTransitions(_actor, _idleState.get(), _patrolState.get(), _chaseState.get(), _attackState.get());
    SetInitialState(_gatherState.get());
}

// The states are kept, not rebuilt, so the waking flag, attack timer and attack counter survive a
// reset. InitStates must have run first.
void GolemStateMachine::Reset() { SetInitialState(_gatherState.get()); }

}  // namespace Tolvarin::Game::Enemies
