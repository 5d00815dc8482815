/*
 * Fills an enemy kind and its two attacks from a data asset. Id and EnemyTemplate are read as
 * required fields and the rest as optional ones, which have their defaults in the header.
 * HitLayers isn't stored as read: its names become the bits of HitLayerMask.
 */
#include "Scripts/Core/Enemies/EnemyData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsLayers.h"

namespace Tolvarin::Core::Enemies {

ENGINE_REGISTER_ASSET(EnemyData);

void EnemyAttackData::Read(const Engine::AssetReader& r) {
    r.Optional("AnimationName", AnimationName);
    r.Optional("AttackDamage", AttackDamage);
    r.Optional("TimeBetweenAttack", TimeBetweenAttack);
    // Counted from the start of the attack, as the interval is: with 0.1 and an interval of 2, the
    // hit lands 0.1 seconds in and the next attack can start at 2.
    r.Optional("AttackAnimDelay", AttackAnimDelay);
}

void EnemyData::Read(const Engine::AssetReader& r) {
    r.Optional("Type", Type);
    r.Field("Id", Id);
    r.Optional("LocalizedName", LocalizedName);
    r.Optional("Icon", Icon);
    r.Field("EnemyTemplate", EnemyTemplate);
    r.Optional("MaxHealth", MaxHealth);
    r.Optional("IsAggressive", IsAggressive);
    r.Optional("MoveSpeed", MoveSpeed);
    r.Optional("RotateSpeed", RotateSpeed);
    r.Optional("HitDistance", HitDistance);
    // Layers by name, so the data does not depend on layer numbers.
    std::vector<std::string> layers;
    r.Optional("HitLayers", layers);
    for (const std::string& name : layers) {
        const int layer = Engine::LayerMask::NameToLayer(name);
        // Layers 3 and 5 give 8 + 32 = 40, and naming a layer twice changes nothing. The test
        // comes first because shifting by a negative number is undefined.
        if (layer >= 0) HitLayerMask |= 1 << layer;
        else Engine::Log::Warning(assetPath() + ": unknown layer \"" + name + "\" in HitLayers is ignored");
    }
    r.Optional("GroundedOffset", GroundedOffset);
    r.Optional("GroundedRadius", GroundedRadius);
    r.Optional("JumpDuration", JumpDuration);
    r.Optional("JumpUpHeight", JumpUpHeight);
    r.Optional("JumpDownHeight", JumpDownHeight);
    r.Optional("ChaseSpeed", ChaseSpeed);
    r.Optional("ChaseZoneRadius", ChaseZoneRadius);
    r.Optional("ChaseSearchAngleStep", ChaseSearchAngleStep);
    r.Optional("ChasePathSegmentLength", ChasePathSegmentLength);
    r.Optional("ChaseDetourDuration", ChaseDetourDuration);
    r.Optional("AttackZoneRadius", AttackZoneRadius);
    // A push from CheckPushBack needs both: the player within this distance, and more than
    // PushBackWaitTime seconds on the timer.
    r.Optional("PushBackDistanceThreshold", PushBackDistanceThreshold);
    r.Optional("PushBackWaitTime", PushBackWaitTime);
    r.Optional("SimpleAttack", SimpleAttack);
    r.Optional("StrongAttack", StrongAttack);
    r.Optional("IdleDurationRange", IdleDurationRange);
    r.Optional("ChangeTargetTime", ChangeTargetTime);
    r.Optional("DestroyAfterDeathTime", DestroyAfterDeathTime);
    r.Optional("SpawnRadius", SpawnRadius);
    r.Optional("PickupRadius", PickupRadius);
    // The order matters: DropItemsAt places each entry by its index, so reordering the list moves
    // where the items appear.
    r.Optional("DropItems", DropItems);
}

}  // namespace Tolvarin::Core::Enemies
