// What the golem and the boar share: they walk the block terrain under their own
// gravity, step up and down single blocks by short jumps, and go back to their
// spawn point when they fall into the water.
#pragma once

#include <memory>

#include "Engine/Physics/PhysicsWorld.h"
#include "Scripts/Core/Enemies/EnemyStateMachine.h"
#include "Scripts/Game/Enemies/EnemyKind.h"

namespace Tolvarin::Game::Enemies {

class LandEnemy : public EnemyKind {
public:
    LandEnemy();
    ~LandEnemy() override;

    // Editor-set.
    glm::vec3 _moveHitOffset{0.0f, 0.25f, 0.0f};
    float _gravity = -15.0f;

    bool TryMoveToTarget(glm::vec3 targetPosition, float moveSpeed) override;
    std::string StateName() const override;
    void Respawn() override;

    // A sphere of the grounded radius meets ground at the point, above the water line.
    bool IsGroundAt(glm::vec3 point) const;
    // The same without the water line (the idle state's look for ground ahead).
    bool HasGroundAt(glm::vec3 point) const;
    bool IsOccupiedAt(glm::vec3 point) const;
    bool IsGrounded() const { return _isGrounded; }
    bool IsJumping() const { return _isJumping; }
    float VerticalVelocity() const { return _verticalVelocity; }
    float WaterLevel() const { return _waterLevel; }
    // Starts a jump to the landing point peaking h above the start; ignored mid-jump.
    void JumpTo(glm::vec3 landing, float height);

    void Start() override;
    void Update() override;

protected:
    virtual std::unique_ptr<Core::Enemies::EnemyStateMachine> CreateStateMachine() = 0;
    // Back to the initial state without its Begin.
    virtual void ResetStateMachine() = 0;
    Core::Enemies::EnemyStateMachine* StateMachine() const { return _stateMachine.get(); }

private:
    void ApplyMovement();
    bool TryStepDown(glm::vec3 forward);
    bool TryStepUp(glm::vec3 forward);
    Engine::Task Jump(glm::vec3 landing);

    std::unique_ptr<Core::Enemies::EnemyStateMachine> _stateMachine;
    float _verticalVelocity = 0.0f;
    bool _isGrounded = true;
    bool _isJumping = false;
    Engine::TaskHandle _jump;
    Engine::RaycastHit _hitResults[1];
    glm::vec3 _newPosition{0.0f};
    float _waterLevel = 0.0f;
};

}  // namespace Tolvarin::Game::Enemies
