// The golem: a land enemy that sleeps until the player comes into its chase sphere,
// wakes over a few seconds, and fights with two simple attacks and then a strong one
// that also breaks the blocks around its hands.
#pragma once

#include <vector>

#include "Scripts/Game/Enemies/LandEnemy.h"

namespace Tolvarin::Game::Enemies {

class GolemEnemy : public LandEnemy {
public:
    // Editor-set.
    Engine::ParticleSystem* _strongAttackEffect = nullptr;
    Engine::ParticleSystem* _gatherEffect = nullptr;
    Engine::Transform* _leftHandSyncTransform = nullptr;
    Engine::Transform* _rightHandSyncTransform = nullptr;
    float GatherDuration = 4.3f;

    bool CanChase() override;
    bool CanAttack() override;
    void StrongAttack(Core::Players::IDudePlayer* target, const Core::Enemies::EnemyAttackData& attackData);
    // The cells a strong attack breaks: five around each hand, the left hand's first.
    std::vector<glm::ivec3> StrongAttackCells() const;
    void PlayGatherEffect();
    bool IsAwake() const;

protected:
    std::unique_ptr<Core::Enemies::EnemyStateMachine> CreateStateMachine() override;
    void ResetStateMachine() override;

private:
    Engine::Task ScheduleStrongAttack(Core::Players::IDudePlayer* target, const Core::Enemies::EnemyAttackData& attackData);
};

}  // namespace Tolvarin::Game::Enemies
