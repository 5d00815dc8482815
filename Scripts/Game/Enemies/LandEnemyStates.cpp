/*
 * Drives a land enemy through idling, patrolling and chasing. Each Begin resets the state's timers
 * and target, and each Update turns or moves the actor before FindNextState tests the transitions
 * set up by AddLandTransitions. A failed move is the signal that links the states: in patrol it
 * sends the enemy to idle, which turns until there is ground ahead, and in chase it starts a
 * detour. The constructors read the data and the chase zone from the actor, so it must have them
 * before the states are built.
 */
#include "Scripts/Game/Enemies/LandEnemyStates.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyMotion.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Game/Enemies/LandEnemy.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;
using Core::Utils::StateMachine::IState;
using Vastel::Common::Utils::MorlRandom;

namespace {
// Turning by the same step about up or about down goes opposite ways, so this coin toss picks the
// side to turn to.
glm::vec3 DrawAxis() { return MorlRandom::Bool() ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0); }
}  // namespace

// --- Idle

LandEnemyIdleState::LandEnemyIdleState(LandEnemy* actor) : _actor(actor), _data(actor->Data()) {
    _name = "LandEnemyIdleState";
    // Gives Update a look target that matches the actor's facing even if it runs before Begin; the
    // axis is still the default, up.
    TurnLookTarget();
}

void LandEnemyIdleState::TurnLookTarget() {
    const float step = _data ? _data->ChaseSearchAngleStep : 5.0f;
    // Built from the current forward, so repeated calls keep leading the actor one more step round
    // instead of returning to a fixed heading.
    _targetLookPosition = _actor->transform().position() + Motion::Turn(_actor->transform().forward(), step, _lookDirection);
}

bool LandEnemyIdleState::IsGroundedAhead() const {
    const float offset = _data ? _data->GroundedOffset : 0.75f;
    return _actor->HasGroundAt(_actor->transform().position() + _actor->transform().forward() * offset);
}

void LandEnemyIdleState::Begin() {
    _actor->TriggerAnimation("Idle");
    _idleDuration = _data ? MorlRandom::FloatRange(_data->IdleDurationRange) : 1.0f;
    // The axis must be drawn before TurnLookTarget reads it. It then holds for the whole idle, so
    // the enemy doesn't swing back and forth at an edge.
    _lookDirection = DrawAxis();
    TurnLookTarget();
    _idleTimer = 0.0f;
}

IState* LandEnemyIdleState::Update() {
    _idleTimer += Engine::Time::deltaTime();
    // No ground ahead: keep turning a step at a time until there is.
    if (!IsGroundedAhead()) TurnLookTarget();
    // Once there is ground ahead the target stops changing, so the actor finishes its turn and
    // holds that heading.
    _actor->LookAtTarget(_targetLookPosition);
    return FindNextState();
}

// --- Patrol

LandEnemyPatrolState::LandEnemyPatrolState(LandEnemy* actor) : _actor(actor), _data(actor->Data()) {
    _name = "LandEnemyPatrolState";
    ChoosePatrolPoint();
}

// The point keeps the actor's own height, and the cleared timer gives it the full change time.
void LandEnemyPatrolState::ChoosePatrolPoint() {
    _patrolTargetPoint = Motion::RandomPointIn(_actor->WorldBounds(), _actor->transform().position().y);
    _changeTargetTimer = 0.0f;
}

void LandEnemyPatrolState::Begin() {
    _actor->TriggerAnimation("Patrol");
    _changeTargetTimer = 0.0f;
    // The first point is straight ahead, not random, because idle hands over only when there is
    // ground ahead. From (10, 2, 10) facing +z it is (10, 2, 15).
    _patrolTargetPoint = _actor->transform().position() + _actor->transform().forward() * 5.0f;
    _canMoveToPatrolPoint = true;
}

IState* LandEnemyPatrolState::Update() {
    const float changeTime = _data ? _data->ChangeTargetTime : 10.0f;
    // A new point is drawn on timeout or on arrival within one unit. The timeout keeps the enemy
    // from pursuing for ever a point it cannot get close to.
    if (_changeTargetTimer > changeTime) ChoosePatrolPoint();
    else if (glm::distance(_actor->transform().position(), _patrolTargetPoint) < 1.0f) ChoosePatrolPoint();
    else _changeTargetTimer += Engine::Time::deltaTime();
    // Stored for the patrol-to-idle transition, which FindNextState tests right after this.
    _canMoveToPatrolPoint = _actor->TryMoveToTarget(_patrolTargetPoint, _data ? _data->MoveSpeed : 1.0f);
    return FindNextState();
}

// --- Chase

LandEnemyChaseState::LandEnemyChaseState(LandEnemy* actor)
    : _actor(actor), _data(actor->Data()), _chaseZone(actor->ChaseZone()) {
    _name = "LandEnemyChaseState";
    if (_chaseZone && _data) _chaseZone->Init(_data->ChaseZoneRadius);
}

void LandEnemyChaseState::SetNextPathPosition(glm::vec3 p) {
    // Taking the actor's height keeps the path level, so the enemy doesn't tilt towards a player
    // above or below it.
    _nextChasePathPosition = {p.x, _actor->transform().position().y, p.z};
    _actor->LookAtTarget(_nextChasePathPosition);
}

void LandEnemyChaseState::DrawChaseAxis() { _chaseDirection = DrawAxis(); }

void LandEnemyChaseState::Begin() {
    _actor->TriggerAnimation("Chase");
    DrawChaseAxis();
    if (_chaseZone && _chaseZone->HasTarget()) SetNextPathPosition(_chaseZone->TargetEntity->Position());
    else SetNextPathPosition(_actor->transform().position());
    // A full timer means no detour is under way, so the first Update aims at the player at once.
    _detourTimer = _data ? _data->ChaseDetourDuration : 2.0f;
}

IState* LandEnemyChaseState::Update() {
    if (_data && _chaseZone && _chaseZone->HasTarget()) {
        const bool moved = _actor->TryMoveToTarget(_nextChasePathPosition, _data->ChaseSpeed);
        // With no detour running, the axis is redrawn and the aim renewed every frame. During a
        // detour both are left alone, so repeated blocked moves keep turning to the same side.
        if (_detourTimer >= _data->ChaseDetourDuration) {
            DrawChaseAxis();
            SetNextPathPosition(_chaseZone->TargetEntity->Position());
        } else {
            _detourTimer += Engine::Time::deltaTime();
        }
        if (!moved) {
            // A detour segment, followed for a while before aiming at the player again.
            const glm::vec3 forward = Motion::SafeNormalize(_actor->transform().forward());
            // Comes after the aim at the player so that it overrides it when the move failed.
            // Clearing the timer then keeps this point for the detour duration.
            SetNextPathPosition(_actor->transform().position() +
                                Motion::Turn(forward * _data->ChasePathSegmentLength, _data->ChaseSearchAngleStep, _chaseDirection));
            _detourTimer = 0.0f;
        }
    }
    return FindNextState();
}

// --- Transitions

void AddLandTransitions(LandEnemy* a, LandEnemyIdleState* idle, LandEnemyPatrolState* patrol, LandEnemyChaseState* chase,
                        Core::Utils::StateMachine::StateBase* attack) {
    // The conditions hold raw pointers, so the actor and the states must outlive the transitions.
    // A chase interrupts idle at once, without waiting for the idle time.
    idle->AddTransition(chase, [a] { return a->CanChase(); });
    idle->AddTransition(patrol, [a, idle] { return idle->IsGroundedAhead() && idle->IsIdleTimeElapsed() && !a->CanChase(); });
    patrol->AddTransition(chase, [a] { return a->CanChase(); });
    // Idle then turns the enemy, and patrol resumes only once there is ground ahead and the idle
    // time is over.
    patrol->AddTransition(idle, [patrol] { return !patrol->CanMoveToPatrolPoint(); });
    chase->AddTransition(attack, [a] { return a->CanAttack(); });
    chase->AddTransition(idle, [a] { return !a->CanChase(); });
    attack->AddTransition(chase, [a] { return !a->CanAttack() && a->CanChase(); });
    attack->AddTransition(idle, [a] { return !a->CanAttack() && !a->CanChase(); });
}

}  // namespace Tolvarin::Game::Enemies
