// The aquatic enemy: swims at a fixed height just above the water, rests, patrols
// to random points of the world, chases the player in its chase sphere sidestepping
// obstacles, and bites within its attack sphere.
#pragma once

#include <memory>

#include "Scripts/Game/Enemies/EnemyKind.h"

namespace Tolvarin::Game::Enemies {

class SharkStateMachine;

class SharkEnemy : public EnemyKind {
public:
    SharkEnemy();
    ~SharkEnemy() override;

    // Editor-set.
    float _swimHeight = 0.58f;

    // Always moves; obstacles are the states' business.
    bool TryMoveToTarget(glm::vec3 targetPosition, float moveSpeed) override;
    bool CanChase() override;
    bool CanAttack() override;
    std::string StateName() const override;
    void Respawn() override;

    float SwimY() const { return _waterHeight + _swimHeight; }

    void Start() override;
    void Update() override;

private:
    std::unique_ptr<SharkStateMachine> _stateMachine;
};

}  // namespace Tolvarin::Game::Enemies
