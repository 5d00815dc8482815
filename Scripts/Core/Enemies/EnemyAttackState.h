// The attack of the shark and the boar: face the player in reach and attack with
// the simple attack, the first half an interval after entering, then every interval.
#pragma once

#include "Scripts/Core/Utils/StateMachine/StateBase.h"

namespace Tolvarin::Core::Enemies {

class BaseEnemyEntity;
class EnemyData;
class EnemyReachZone;

class EnemyAttackState : public Utils::StateMachine::StateBase {
public:
    explicit EnemyAttackState(BaseEnemyEntity* actor);

    void Begin() override;
    void End() override {}
    Utils::StateMachine::IState* Update() override;

    // The conditions the machines leave this state by.
    bool ShouldChase() const;
    bool ShouldIdle() const;

    float AttackTimer() const { return _attackTimer; }

private:
    BaseEnemyEntity* _actor;
    const EnemyData* _data;
    EnemyReachZone* _attackZone;
    float _attackTimer = 0.0f;
};

}  // namespace Tolvarin::Core::Enemies
