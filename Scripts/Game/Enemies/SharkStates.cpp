/*
 * Moves the shark by casting a ray towards its next point before each step and choosing another
 * point when something is in the way. Patrol swaps a blocked point for a random one, while chase
 * turns its path step by step round the obstacle. Each Update ends in FindNextState, which tests
 * the transitions wired in InitStates. That method must run before the machine is updated or
 * reset, since it creates the states.
 */
#include "Scripts/Game/Enemies/SharkStates.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Enemies/EnemyAttackState.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyMotion.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Game/Enemies/SharkEnemy.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;
using Core::Utils::StateMachine::IState;
using Vastel::Common::Utils::MorlRandom;

namespace {
// The first obstacle along dir within reach (obstacles are solid; zones are not).
bool Blocked(const glm::vec3& from, const glm::vec3& dir, const EnemyData& data, Engine::RaycastHit (&hits)[1]) {
    // A zero direction means the shark is already at its point, and a ray cannot be cast without a
    // direction.
    if (dir == glm::vec3(0.0f)) return false;
    return Engine::Physics::RaycastNonAlloc(from, dir, hits, data.HitDistance, data.HitLayerMask,
                                            Engine::QueryTriggerInteraction::Ignore) > 0;
}
}  // namespace

// --- Idle

SharkIdleState::SharkIdleState(SharkEnemy* actor) : _actor(actor), _data(actor->Data()) { _name = "SharkIdleState"; }

void SharkIdleState::Begin() {
    _actor->TriggerAnimation(PATROL_ANIM_TRIGGER);
    // Without data the rest lasts one second.
    _idleDuration = _data ? MorlRandom::FloatRange(_data->IdleDurationRange) : 1.0f;
    _idleTimer = 0.0f;
}

IState* SharkIdleState::Update() {
    _idleTimer += Engine::Time::deltaTime();
    return FindNextState();
}

// --- Patrol

SharkPatrolState::SharkPatrolState(SharkEnemy* actor) : _actor(actor), _data(actor->Data()) { _name = "SharkPatrolState"; }

void SharkPatrolState::ChoosePatrolPoint() {
    _patrolTargetPoint = Motion::RandomPointIn(_actor->WorldBounds(), _actor->transform().position().y);
    _changeTargetTimer = 0.0f;
}

void SharkPatrolState::Begin() {
    ChoosePatrolPoint();
    _actor->SetAnimation(PATROL_ANIM_TRIGGER, true);
}

void SharkPatrolState::End() { _actor->SetAnimation(PATROL_ANIM_TRIGGER, false); }

IState* SharkPatrolState::Update() {
    const glm::vec3 position = _actor->transform().position();
    // A blocked frame only picks a new point; the shark stays put until the next Update has tested
    // the way to it.
    if (_data && Blocked(position, Motion::SafeNormalize(_patrolTargetPoint - position), *_data, _hitResults)) {
        ChoosePatrolPoint();
    } else {
        // Arrival isn't tested, so a shark that gets there early stays at the point until the
        // change time has passed.
        if (_data && _changeTargetTimer > _data->ChangeTargetTime) ChoosePatrolPoint();
        else _changeTargetTimer += Engine::Time::deltaTime();
        _actor->TryMoveToTarget(_patrolTargetPoint, _data ? _data->MoveSpeed : 1.0f);
    }
    return FindNextState();
}

// --- Chase

SharkChaseState::SharkChaseState(SharkEnemy* actor)
    : _actor(actor), _data(actor->Data()), _chaseZone(actor->ChaseZone()) {
    _name = "SharkChaseState";
    if (_chaseZone && _data) _chaseZone->Init(_data->ChaseZoneRadius);
}

void SharkChaseState::Begin() {
    _actor->SetAnimation(CHASE_ANIM_TRIGGER, true);
    _chaseDirection = MorlRandom::Bool() ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0);
    const glm::vec3 position = _actor->transform().position();
    // With no target the path point is the shark's own position, which leaves it nowhere to go.
    const glm::vec3 player = _chaseZone && _chaseZone->HasTarget() ? _chaseZone->TargetEntity->Position() : position;
    _nextChasePathPosition = {player.x, position.y, player.z};
}

void SharkChaseState::End() { _actor->SetAnimation(CHASE_ANIM_TRIGGER, false); }

// Needs _data and a zone with a target, which Update checks first in the same condition. The ray
// goes towards the current path point, not towards the player.
bool SharkChaseState::FindPathPosition() {
    const glm::vec3 position = _actor->transform().position();
    const glm::vec3 d = _nextChasePathPosition - position;
    const glm::vec3 dir = Motion::SafeNormalize(d);
    const float step = _data->ChaseSearchAngleStep;
    const float segment = _data->ChasePathSegmentLength;
    bool move = true;
    if (!Blocked(position, dir, *_data, _hitResults)) {
        if (glm::distance(position, _nextChasePathPosition) < 1.0f) {
            const glm::vec3 toPlayer = Motion::SafeNormalize(_chaseZone->TargetEntity->Position() - position);
            // The point is reached, so the next segment starts towards the player but one step off
            // the straight line, which makes the approach curve.
            _nextChasePathPosition = position + Motion::Turn(toPlayer * segment, step, _chaseDirection);
        }
    } else {
        // Blocked: the path turns one step a frame, always the way drawn for this chase.
        _nextChasePathPosition = position + Motion::Turn(dir * segment, step, _chaseDirection);
        move = false;
    }
    // The player may be higher or lower, so the height is put back here to keep the shark at its
    // swimming level.
    _nextChasePathPosition.y = position.y;
    return move;
}

IState* SharkChaseState::Update() {
    if (_data && _chaseZone && _chaseZone->HasTarget() && FindPathPosition())
        _actor->TryMoveToTarget(_nextChasePathPosition, _data->ChaseSpeed);
    return FindNextState();
}

// --- Machine

SharkStateMachine::SharkStateMachine(SharkEnemy* actor) : _actor(actor) {}
// Defined here because deleting the attack state needs its full type, which the header only
// declares.
SharkStateMachine::~SharkStateMachine() = default;

void SharkStateMachine::InitStates() {
    // All the states must exist before the transitions below, which take their raw pointers.
    _idleState = std::make_unique<SharkIdleState>(_actor);
    _patrolState = std::make_unique<SharkPatrolState>(_actor);
    _chaseState = std::make_unique<SharkChaseState>(_actor);
    _attackState = std::make_unique<EnemyAttackState>(_actor);
    SharkEnemy* a = _actor;
    SharkIdleState* idle = _idleState.get();
    EnemyAttackState* attack = _attackState.get();
    // Both exits wait for the idle time, so a player in the chase zone does not cut the rest
    // short; CanChase then decides between the two.
    _idleState->AddTransition(_chaseState.get(), [a, idle] { return idle->IsIdleTimeElapsed() && a->CanChase(); });
    _idleState->AddTransition(_patrolState.get(), [a, idle] { return idle->IsIdleTimeElapsed() && !a->CanChase(); });
    _patrolState->AddTransition(_chaseState.get(), [a] { return a->CanChase(); });
    _chaseState->AddTransition(_attackState.get(), [a] { return a->CanAttack(); });
    _chaseState->AddTransition(_idleState.get(), [a] { return !a->CanChase(); });
    // The attack state itself decides when it is over, so these conditions ask it and not the
    // shark.
    _attackState->AddTransition(_chaseState.get(), [attack] { return attack->ShouldChase(); });
    _attackState->AddTransition(_idleState.get(), [attack] { return attack->ShouldIdle(); });
    // As Begin isn't run here, the first rest uses the field defaults: a timer at 0 and a duration
    // of one second.
    SetInitialState(_idleState.get());
}

void SharkStateMachine::Reset() { SetInitialState(_idleState.get()); }

}  // namespace Tolvarin::Game::Enemies
