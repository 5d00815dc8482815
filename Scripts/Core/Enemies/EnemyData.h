// An enemy kind as data: habitat, health, speeds, sensing radii, the two attacks,
// the idle and patrol timings, what its body drops and which template spawns it
// (Assets/Data/Enemies/*.json).
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Utils/FloatRange.h"

namespace Tolvarin::Core::Enemies {

enum class EnemyType : int { Land = 0, Aquatic = 1 };

struct EnemyAttackData {
    std::string AnimationName = "Attack";
    float AttackDamage = 5.0f;
    float TimeBetweenAttack = 2.0f;
    float AttackAnimDelay = 0.1f;

    void Read(const Engine::AssetReader& r);
};

class EnemyData : public Engine::DataAsset {
public:
    EnemyType Type = EnemyType::Land;
    int Id = 0;
    Engine::LocalizedString LocalizedName;
    std::string Icon;
    // The template name spawning instantiates.
    std::string EnemyTemplate;
    float MaxHealth = 10.0f;
    bool IsAggressive = true;
    float MoveSpeed = 1.0f;
    float RotateSpeed = 2.0f;
    float HitDistance = 5.0f;
    int HitLayerMask = 0;
    float GroundedOffset = 0.75f;
    float GroundedRadius = 0.2f;
    float JumpDuration = 0.5f;
    float JumpUpHeight = 1.2f;
    float JumpDownHeight = 0.2f;
    float ChaseSpeed = 1.5f;
    float ChaseZoneRadius = 50.0f;
    float ChaseSearchAngleStep = 5.0f;
    float ChasePathSegmentLength = 10.0f;
    float ChaseDetourDuration = 2.0f;
    float AttackZoneRadius = 3.0f;
    float PushBackDistanceThreshold = 1.0f;
    float PushBackWaitTime = 1.0f;
    EnemyAttackData SimpleAttack;
    EnemyAttackData StrongAttack;
    Vastel::Common::Utils::FloatRange IdleDurationRange{1.5f, 3.0f};
    float ChangeTargetTime = 10.0f;
    float DestroyAfterDeathTime = 10.0f;
    float SpawnRadius = 2.0f;
    float PickupRadius = 3.0f;
    std::vector<DropItemQuantity> DropItems;

    // The display name in the selected language.
    std::string Name() const { return LocalizedName.GetLocalizedString(); }

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Enemies
