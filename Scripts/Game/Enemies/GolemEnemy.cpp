/*
 * Gives the golem its state machine and its strong attack. The attack state calls StrongAttack,
 * which starts the animation and a timed task; after the delay the task announces the cells to
 * break, plays the effect, deals the damage and pushes the target back.
 */
#include "Scripts/Game/Enemies/GolemEnemy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Game/Enemies/GolemStates.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;

std::unique_ptr<EnemyStateMachine> GolemEnemy::CreateStateMachine() { return std::make_unique<GolemStateMachine>(this); }

void GolemEnemy::ResetStateMachine() {
    // The cast holds because CreateStateMachine makes no other type; before Start there is no
    // machine and nothing is reset.
    if (auto* machine = static_cast<GolemStateMachine*>(StateMachine())) machine->Reset();
}

// True from the moment waking is triggered, whereas GolemGatherState::IsAwake also waits out
// GatherDuration.
bool GolemEnemy::IsAwake() const {
    auto* machine = static_cast<GolemStateMachine*>(StateMachine());
    return machine && machine->Gather() && machine->Gather()->IsGatherTriggered();
}

bool GolemEnemy::CanChase() { return _chaseZone && _chaseZone->HasTarget(); }
bool GolemEnemy::CanAttack() { return _attackZone && _attackZone->HasTarget(); }

void GolemEnemy::PlayGatherEffect() {
    if (_gatherEffect) _gatherEffect->Play();
}

void GolemEnemy::StrongAttack(Core::Players::IDudePlayer* target, const EnemyAttackData& attackData) {
    Engine::Log::Info(gameObject()->name() + " enemy attack");
    TriggerAnimation(attackData.AnimationName);
    StartTask(ScheduleStrongAttack(target, attackData));
}

Engine::Task GolemEnemy::ScheduleStrongAttack(Core::Players::IDudePlayer* target, const EnemyAttackData& attackData) {
    // Copied before the wait so that the task doesn't read the attackData reference after it
    // resumes. The target pointer is used after the wait and must stay valid until then.
    const float damage = attackData.AttackDamage;
    co_await Engine::WaitForSeconds{attackData.AttackAnimDelay};
    // The cells are taken after the delay, so they follow the hands at the moment of the blow.
    OnBlocksDestroyEvent.Invoke(StrongAttackCells());
    if (_strongAttackEffect) {
        _strongAttackEffect->Clear();
        _strongAttackEffect->Play();
    }
    if (target) target->TakeDamage(damage);
    PushBackTarget();
}

std::vector<glm::ivec3> GolemEnemy::StrongAttackCells() const {
    std::vector<glm::ivec3> cells;
    cells.reserve(10);
    for (Engine::Transform* hand : {_leftHandSyncTransform, _rightHandSyncTransform}) {
        const glm::ivec3 p = Tolvarin::Utils::CoordHelper::FloorToVector3Int(hand ? hand->position() : transform().position());
        // With p at (2, 1, -1) this gives that cell, (2, 2, -1), (2, 1, 0), (2, 1, -2) and (3, 1,
        // -1). Hands close together, or both unset, put the same cell in the list twice.
        for (const glm::ivec3 d : {glm::ivec3(0, 0, 0), glm::ivec3(0, 1, 0), glm::ivec3(0, 0, 1), glm::ivec3(0, 0, -1),
                                   glm::ivec3(1, 0, 0)})
            cells.push_back(p + d);
    }
    return cells;
}

}  // namespace Tolvarin::Game::Enemies
