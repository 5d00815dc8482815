// The boar: a land enemy that, when its kind is not aggressive, ignores the player
// until it is hit, then chases and attacks; a respawn makes it passive again.
#pragma once

#include "Scripts/Game/Enemies/LandEnemy.h"

namespace Tolvarin::Game::Enemies {

class BoarEnemy : public LandEnemy {
public:
    bool CanChase() override;
    bool CanAttack() override;
    void TakeDamage(float damage) override;
    void Respawn() override;
    bool IsAggressive() const { return _isAggressive; }

    void Start() override;

protected:
    std::unique_ptr<Core::Enemies::EnemyStateMachine> CreateStateMachine() override;
    void ResetStateMachine() override;

private:
    bool _isAggressive = true;
};

}  // namespace Tolvarin::Game::Enemies
