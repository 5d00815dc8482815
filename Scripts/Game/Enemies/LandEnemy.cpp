/*
 * Moves a land enemy by way of a wanted position. Each update the current state runs first and may
 * change that position through TryMoveToTarget, then ApplyMovement adds gravity, checks the water
 * line and writes the transform. During a jump a task steers the wanted position instead, while
 * ApplyMovement still pulls down the vertical velocity that the task reads.
 */
#include "Scripts/Game/Enemies/LandEnemy.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyMotion.h"
#include "Scripts/Game/Enemies/EnemyController.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;

LandEnemy::LandEnemy() = default;
LandEnemy::~LandEnemy() = default;

void LandEnemy::Start() {
    // The water height must be set before Start, as the level is worked out once: water at 10
    // gives 10.7.
    _waterLevel = _waterHeight + EnemyController::LandEnemyWaterMargin;
    _stateMachine = CreateStateMachine();
    if (_stateMachine) _stateMachine->InitStates();
    CreateHealth();
    // Without this the first update would move the body to the world's origin.
    _newPosition = transform().position();
}

void LandEnemy::Update() {
    if (!_stateMachine) return;
    _stateMachine->UpdateState();
    ApplyMovement();
    CheckPushBack();
}

void LandEnemy::ApplyMovement() {
    const float dt = Engine::Time::deltaTime();
    if (!_isJumping) {
        // Halves round to the even number, as the grid's heights are whole.
        if (_isGrounded) _newPosition.y = std::nearbyint(_newPosition.y);
        else _newPosition.y += _verticalVelocity * dt;
    }
    _verticalVelocity += _gravity * dt;
    // Returning here keeps the body from being placed at the point below the line.
    if (_newPosition.y <= _waterLevel) {
        Respawn();
        return;
    }
    transform().SetPosition(_newPosition);
    // Tested at the new place, for use in the next update.
    _isGrounded = IsGroundAt(transform().position());
}

bool LandEnemy::HasGroundAt(glm::vec3 point) const {
    if (!_data) return false;
    return Engine::Physics::CheckSphere(point, _data->GroundedRadius, _data->HitLayerMask, Engine::QueryTriggerInteraction::Ignore);
}

bool LandEnemy::IsGroundAt(glm::vec3 point) const { return HasGroundAt(point) && point.y > _waterLevel; }

bool LandEnemy::IsOccupiedAt(glm::vec3 point) const {
    // Missing data reads as free space, but the step methods ask IsGroundAt first, which fails
    // without data.
    if (!_data) return false;
    return Engine::Physics::CheckSphere(point, 0.5f, _data->HitLayerMask, Engine::QueryTriggerInteraction::Ignore);
}

// Walks when the way is clear and has ground, steps down when it is clear without ground, and
// steps up when it is blocked with ground. False means no move was possible; a running jump counts
// as moving.
bool LandEnemy::TryMoveToTarget(glm::vec3 target, float speed) {
    if (_isJumping) return true;
    if (!_data) return false;
    const glm::vec3 position = transform().position();
    const glm::vec3 forward = transform().forward();
    const bool groundedAhead = IsGroundAt(position + forward * _data->GroundedOffset);
    const glm::vec3 dir = Motion::SafeNormalize(target - position);
    // At the target itself the direction is zero and no ray can be cast, so the way counts as
    // clear.
    const bool blocked = dir != glm::vec3(0.0f) &&
                         Engine::Physics::RaycastNonAlloc(position + _moveHitOffset, dir, _hitResults, _data->HitDistance,
                                                          _data->HitLayerMask, Engine::QueryTriggerInteraction::Ignore) > 0;
    if (!blocked && groundedAhead) {
        _newPosition = Motion::MoveTowards(position, target, speed * Engine::Time::deltaTime());
        LookAtTarget(target);
        return true;
    }
    if (!groundedAhead && !blocked && TryStepDown(forward)) return true;
    if (groundedAhead && blocked) return TryStepUp(forward);
    return false;
}

bool LandEnemy::TryStepDown(glm::vec3 forward) {
    const glm::vec3 position = transform().position();
    // From (3, 5, 3) facing +x the landing is (4.25, 4, 3). The free-space sphere of radius 0.5
    // sits at height 4.7, so its lowest point, 4.2, stays clear of the landing's floor.
    const glm::vec3 landing = position + forward * 1.25f + glm::vec3(0, -1, 0);
    if (!IsGroundAt(landing) || IsOccupiedAt(position + forward * 1.25f + glm::vec3(0, -0.3f, 0))) return false;
    JumpTo(landing, _data->JumpDownHeight);
    return true;
}

bool LandEnemy::TryStepUp(glm::vec3 forward) {
    const glm::vec3 position = transform().position();
    const glm::vec3 landing = position + forward * 1.6f + glm::vec3(0, 1, 0);
    // From (3, 5, 3) facing +x the landing is (4.6, 6, 3) and the free-space test is centred at
    // height 6.6, its lowest point 0.1 above the floor.
    if (!IsGroundAt(landing) || IsOccupiedAt(position + (forward + glm::vec3(0, 1, 0)) * 1.6f)) return false;
    JumpTo(landing, _data->JumpUpHeight);
    return true;
}

void LandEnemy::JumpTo(glm::vec3 landing, float height) {
    if (_isJumping) return;
    // The launch speed that peaks at the given height: with gravity -15 and height 1.2 it is the
    // root of 36, so 6. Gravity must be negative, or the root has no real value.
    _verticalVelocity = std::sqrt(-2.0f * _gravity * height);
    _isJumping = true;
    _jump = StartTask(Jump(landing));
}

Engine::Task LandEnemy::Jump(glm::vec3 landing) {
    const glm::vec3 start = transform().position();
    float height = start.y;
    float timer = 0.0f;
    const float duration = _data ? _data->JumpDuration : 0.5f;
    // Ends near the landing or when the time is up, whichever comes first.
    while (glm::distance(transform().position(), landing) > 0.1f && timer <= duration) {
        const float dt = Engine::Time::deltaTime();
        // A zero duration would divide by zero, so it counts as finished. Otherwise 0.25 s of a
        // 0.5 s jump gives 0.5, half the horizontal way.
        const float t = duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
        _newPosition.x = start.x + (landing.x - start.x) * t;
        _newPosition.z = start.z + (landing.z - start.z) * t;
        height += _verticalVelocity * dt;
        _newPosition.y = height;
        timer += dt;
        co_await Engine::NextFrame{};
    }
    _isJumping = false;
    // Height is summed frame by frame and seldom ends exactly on the landing, so the last step
    // snaps to it.
    _newPosition = landing;
    _jump = {};
}

std::string LandEnemy::StateName() const { return _stateMachine ? _stateMachine->CurrentStateName() : std::string(); }

void LandEnemy::Respawn() {
    // NOTE: a jump still running would carry the body back from the spawn point.
    if (_jump) StopTask(_jump);
    _jump = {};
    _isJumping = false;
    _verticalVelocity = 0.0f;
    ResetStateMachine();
    // Sets only the wanted position; the transform is written in ApplyMovement.
    _newPosition = _initialPosition;
}

}  // namespace Tolvarin::Game::Enemies
