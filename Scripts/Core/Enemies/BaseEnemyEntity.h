// What every enemy shares: health and taking damage, attacks on a timer that land
// after their animation delay with a push-back, the push-back of a player standing
// too close, death with drops on a vertical circle, and the way back to its spawn.
// Each kind supplies its data, zones, animation, movement and senses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Core/IDamageableEntity.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Core::Enemies {

class EnemyData;
class EnemyHealthStat;
class EnemyReachZone;
struct EnemyAttackData;

class BaseEnemyEntity : public Engine::Component, public IDamageableEntity {
public:
    static constexpr const char* DEATH_ANIM_TRIGGER = "Death";

    BaseEnemyEntity();
    ~BaseEnemyEntity() override;

    // Cells a strong attack breaks; the enemy registry removes their blocks.
    Engine::Event<const std::vector<glm::ivec3>&> OnBlocksDestroyEvent;
    Engine::Event<BaseEnemyEntity*> OnDeathEvent;

    // Editor-set: where quest markers point (optional).
    Engine::Transform* _mark = nullptr;

    int Id() const;
    float Health() const override;
    float MaxHealth() const override;
    Engine::Transform* Mark() { return _mark ? _mark : &transform(); }
    bool IsDead() const { return _isDead; }
    const glm::vec3& InitialPosition() const { return _initialPosition; }
    float WaterHeight() const { return _waterHeight; }
    const Engine::Bounds& WorldBounds() const { return _worldBounds; }

    // Before the first frame: the kind, the spawn point and the world's water line and box.
    void Init(const EnemyData* data, glm::vec3 position, float waterHeight, const Engine::Bounds& worldBounds);

    virtual const EnemyData* Data() const { return _data; }
    virtual EnemyReachZone* ChaseZone() const = 0;
    virtual EnemyReachZone* AttackZone() const = 0;
    virtual void TriggerAnimation(const std::string& triggerName) = 0;
    virtual void SetAnimation(const std::string& animName, bool isActive) = 0;
    virtual bool TryMoveToTarget(glm::vec3 targetPosition, float moveSpeed) = 0;
    virtual void LookAtTarget(glm::vec3 targetPosition) = 0;
    virtual bool CanChase() = 0;
    virtual bool CanAttack() = 0;
    virtual void PlayTakeDamageEffect() = 0;
    // The current state's name, for the snapshot.
    virtual std::string StateName() const = 0;

    void Awake() override;
    void TakeDamage(float damage) override;
    virtual void Attack(Players::IDudePlayer* target, const EnemyAttackData& attackData);
    void CheckPushBack();
    virtual void Respawn();
    void PushBackTarget();
    virtual void Death();
    void DropItems();
    void DropItemsAt(glm::vec3 initialPosition, float pickupRadius);

protected:
    // Called by each kind when it starts: full health whose end calls Death().
    void CreateHealth();
    Engine::Task ScheduleAttack(Players::IDudePlayer* target, const EnemyAttackData& attackData);

    const EnemyData* _data = nullptr;
    std::unique_ptr<EnemyHealthStat> _health;
    float _pushBackTimer = 0.0f;
    // The running mode's water line and world box (from the hub unless Init gives them).
    float _waterHeight = 0.0f;
    Engine::Bounds _worldBounds;
    glm::vec3 _initialPosition{0.0f};

private:
    Engine::Subscription _zeroHealth;
    bool _isDead = false;
};

}  // namespace Tolvarin::Core::Enemies
