/*
 * Places the shark at its swim height, builds its state machine and steps that machine once a
 * frame, with the push-back check after it. The states call back into TryMoveToTarget, CanChase
 * and CanAttack to move and to choose transitions.
 */
#include "Scripts/Game/Enemies/SharkEnemy.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyMotion.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Game/Enemies/SharkStates.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;

SharkEnemy::SharkEnemy() = default;
// Defined here, where SharkStateMachine is a complete type, as the unique_ptr needs to delete it.
SharkEnemy::~SharkEnemy() = default;

void SharkEnemy::Start() {
    glm::vec3 p = transform().position();
    // Patrol and chase copy their target height from the transform, so this y carries through
    // their movement.
    p.y = SwimY();
    transform().SetPosition(p);
    _stateMachine = std::make_unique<SharkStateMachine>(this);
    _stateMachine->InitStates();
    CreateHealth();
}

void SharkEnemy::Update() {
    if (!_stateMachine) return;
    _stateMachine->UpdateState();
    CheckPushBack();
}

bool SharkEnemy::TryMoveToTarget(glm::vec3 target, float speed) {
    transform().SetPosition(Motion::MoveTowards(transform().position(), target, speed * Engine::Time::deltaTime()));
    LookAtTarget(target);
    return true;
}

bool SharkEnemy::CanChase() { return _chaseZone && _chaseZone->HasTarget(); }
bool SharkEnemy::CanAttack() { return _attackZone && _attackZone->HasTarget(); }

std::string SharkEnemy::StateName() const { return _stateMachine ? _stateMachine->CurrentStateName() : std::string(); }

void SharkEnemy::Respawn() {
    if (_stateMachine) _stateMachine->Reset();
    transform().SetPosition({_initialPosition.x, SwimY(), _initialPosition.z});
}

}  // namespace Tolvarin::Game::Enemies
