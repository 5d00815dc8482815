// The player's tuning: health, stamina, damage without an item, fall damage and
// the stat flashes. Restore and drain amounts are per frame.
#pragma once

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Players/Stats/PlayerStatEffectSetting.h"

namespace Tolvarin::Core::Players::Stats {

// HealthStat keeps a reference to this object, not a copy, so it must outlive the stat.
class PlayerStatsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Player/PlayerStats.json";

    int DefaultDigDamage = 1;
    int DefaultAttackDamage = 1;
    float MaxHP = 100.0f;
    float DefaultHP = 50.0f;
    // Lower bound for health after a respawn: 0 becomes 10, while 40 stays 40.
    float MinRespawnHealth = 10.0f;
    float MinFallTimeToDamage = 1.0f;
    float DamageByFallSecond = 10.0f;
    float BloodEffectDuration = 0.5f;
    float HealEffectDuration = 1.5f;
    float MaxStamina = 100.0f;
    float StaminaRestoreSpeed = 0.1f;
    float JumpStaminaCost = 30.0f;
    float StaminaSwimDrainSpeed = 0.1f;
    float StaminaExhaustionThreshold = 25.0f;
    // The values follow the member order of PlayerStatEffectSetting, so reordering that struct
    // means changing these three initialisers too.
    PlayerStatEffectSetting BloodEffectSettings{PlayerStatType::Blood, 0.5f, {0.8f, 0.0f, 0.0f, 0.5f}};
    PlayerStatEffectSetting HealthEffectSettings{PlayerStatType::Health, 1.5f, {0.2f, 0.9f, 0.3f, 0.4f}};
    PlayerStatEffectSetting StaminaEffectSettings{PlayerStatType::Stamina, 1.5f, {0.2f, 0.6f, 1.0f, 0.4f}};
    // Health has to move by more than this to be stored and announced; a difference of exactly
    // this much counts as no change.
    float Epsilon = 0.01f;

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Players::Stats
