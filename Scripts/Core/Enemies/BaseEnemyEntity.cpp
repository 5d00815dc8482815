/*
 * Runs the parts of an enemy's life that don't depend on its kind. TakeDamage lowers the health
 * stat, whose zero event leads to Death, and Death drops the items, disables the component and
 * leaves the body to DelayedDestroy. Attack starts a delayed task that ends in PushBackTarget,
 * which CheckPushBack calls as well. CreateHealth has to run before damage counts: until then a
 * hit only plays its sound and effect.
 */
#include "Scripts/Core/Enemies/BaseEnemyEntity.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Enemies/EnemyHealthStat.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Enemies {

namespace {

using Vastel::Common::Utils::MorlRandom;

// Removes a dead enemy's body once its delay is over; the enemy's own component is
// disabled by then, so its tasks no longer run.
class DelayedDestroy : public Engine::Component {
public:
    void Begin(float seconds) { StartTask(Run(seconds)); }

private:
    Engine::Task Run(float seconds) {
        co_await Engine::WaitForSeconds{seconds};
        Engine::Destroy(gameObject());
    }
};

}  // namespace

BaseEnemyEntity::BaseEnemyEntity() = default;
BaseEnemyEntity::~BaseEnemyEntity() = default;

int BaseEnemyEntity::Id() const { return Data() ? Data()->Id : 0; }
float BaseEnemyEntity::Health() const { return _health ? _health->Value() : 0.0f; }
// Before CreateHealth the maximum comes from the data, while Health() still gives 0.
float BaseEnemyEntity::MaxHealth() const { return _health ? _health->MaxValue() : (Data() ? Data()->MaxHealth : 0.0f); }

void BaseEnemyEntity::Awake() {
    _initialPosition = transform().position();
    if (auto* hub = Game::GameHub::One(); hub && hub->WorldSettings()) {
        _waterHeight = static_cast<float>(hub->WorldSettings()->WaterHeight());
        _worldBounds = hub->WorldSettings()->WorldBounds();
    }
}

// Writes the same world fields as Awake, so whichever runs last wins. The start position agrees
// either way, because the transform is moved here first.
void BaseEnemyEntity::Init(const EnemyData* data, glm::vec3 position, float waterHeight, const Engine::Bounds& worldBounds) {
    _data = data;
    transform().SetPosition(position);
    _initialPosition = position;
    _waterHeight = waterHeight;
    _worldBounds = worldBounds;
}

void BaseEnemyEntity::CreateHealth() {
    const float max = Data() ? Data()->MaxHealth : 10.0f;
    _health = std::make_unique<EnemyHealthStat>(max, max);
    // Fires from within SetValue, so Death has already run when TakeDamage goes on to its effect.
    // Death is virtual, so a kind's own version is the one called.
    _zeroHealth = _health->OnZeroHealthEvent.Subscribe([this] { Death(); });
}

void BaseEnemyEntity::TakeDamage(float damage) {
    // A disabled or dead enemy ignores the hit altogether, sound and effect included.
    if (!isActiveAndEnabled() || _isDead) return;
    if (auto* hub = Game::GameHub::One()) hub->Audio().PlayOneShot(&Audio::AudioTracksData::EnemyHit);
    if (_health && _health->Value() > 0.0f) _health->SetValue(_health->Value() - damage);
    // A killing blow has disabled the enemy; the hit still shows.
    PlayTakeDamageEffect();
}

void BaseEnemyEntity::Attack(Players::IDudePlayer* target, const EnemyAttackData& attackData) {
    Engine::Log::Info(gameObject()->name() + " enemy attack");
    TriggerAnimation(attackData.AnimationName);
    StartTask(ScheduleAttack(target, attackData));
}

Engine::Task BaseEnemyEntity::ScheduleAttack(Players::IDudePlayer* target, const EnemyAttackData& attackData) {
    // Copied before the wait, so the amount is fixed when the attack begins and attackData isn't
    // read after it.
    const float damage = attackData.AttackDamage;
    co_await Engine::WaitForSeconds{attackData.AttackAnimDelay};
    // Lands even when the player has stepped out of reach meanwhile.
    if (target) target->TakeDamage(damage);
    // Pushes whoever the attack zone holds by now, so a player who has left it takes the damage
    // without the push.
    PushBackTarget();
}

// Each call adds one frame's time, so the timer counts seconds only if this is called once a
// frame. It also runs while nobody is near, so a player who steps close after a long gap is pushed
// at once. With a wait of 1 and a threshold of 1, a player who stays 0.8 away is pushed about once
// a second.
void BaseEnemyEntity::CheckPushBack() {
    const EnemyData* data = Data();
    EnemyReachZone* zone = AttackZone();
    if (data && zone && zone->HasTarget() && _pushBackTimer > data->PushBackWaitTime &&
        glm::distance(zone->TargetEntity->Position(), transform().position()) <= data->PushBackDistanceThreshold) {
        PushBackTarget();
        return;
    }
    _pushBackTimer += Engine::Time::deltaTime();
}

void BaseEnemyEntity::PushBackTarget() {
    EnemyReachZone* zone = AttackZone();
    if (!zone || !zone->HasTarget()) return;
    zone->TargetEntity->PushBackFrom(transform());
    // Reset here rather than in CheckPushBack, so the push that follows an attack restarts the
    // wait too.
    _pushBackTimer = 0.0f;
}

// Moves the body and nothing else: health, the push-back timer and the dead flag stay as they are.
void BaseEnemyEntity::Respawn() {
    transform().SetPosition(_initialPosition);
}

void BaseEnemyEntity::Death() {
    if (_isDead) return;
    // Set before the other steps, so a call that comes back in during them, say from an
    // OnDeathEvent handler, returns at once instead of dropping the items again.
    _isDead = true;
    DropItems();
    TriggerAnimation(DEATH_ANIM_TRIGGER);
    if (EnemyReachZone* zone = ChaseZone()) zone->gameObject()->SetActive(false);
    if (EnemyReachZone* zone = AttackZone()) zone->gameObject()->SetActive(false);
    // NOTE: an attack still waiting on its animation delay must not land after death.
    StopAllTasks();
    SetEnabled(false);
    // Handlers get an enemy that is already disabled but not yet destroyed, as the delayed removal
    // starts only below.
    OnDeathEvent.Invoke(this);
    const float delay = Data() ? Data()->DestroyAfterDeathTime : 10.0f;
    gameObject()->AddComponent<DelayedDestroy>()->Begin(delay);
}

void BaseEnemyEntity::DropItems() {
    const EnemyData* data = Data();
    if (data && !data->DropItems.empty()) DropItemsAt(transform().position(), data->PickupRadius);
}

void BaseEnemyEntity::DropItemsAt(glm::vec3 p, float pickupRadius) {
    const EnemyData* data = Data();
    if (!data || data->DropItems.empty()) return;
    const auto n = static_cast<float>(data->DropItems.size());
    for (std::size_t i = 0; i < data->DropItems.size(); ++i) {
        const DropItemQuantity& entry = data->DropItems[i];
        // Each entry rolls on its own, so one body may drop several items or none.
        if (!(entry.DropChance > MorlRandom::Chance())) continue;
        // The angle follows the entry's place in the list, not the number of successful rolls, so
        // a failed roll leaves a gap. With 4 entries, i = 1 is at 90 degrees whatever entry 0
        // rolled.
        const float theta = glm::radians(360.0f / n * static_cast<float>(i));
        // The sine goes into y and z stays as it is, which stands the circle upright: with
        // SpawnRadius 2, the entry at 90 degrees appears 2 above p.
        const glm::vec3 at = p + glm::vec3(std::cos(theta) * data->SpawnRadius, std::sin(theta) * data->SpawnRadius, 0.0f);
        const auto& range = entry.QuantityRange;
        const int quantity = range.IsSingleValue() ? range.Min : MorlRandom::IntRange(range);
        Items::ItemData::SpawnPicker({entry.ItemData, quantity, at}, pickupRadius);
    }
}

}  // namespace Tolvarin::Core::Enemies
