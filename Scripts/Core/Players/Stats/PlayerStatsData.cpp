/*
 * Fills the tuning object from its asset, then checks limits the stat code relies on. Fields go to
 * the reader holding their header defaults, and the checks come last because they compare final
 * values with each other.
 */
#include "Scripts/Core/Players/Stats/PlayerStatsData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Players::Stats {

ENGINE_REGISTER_ASSET(PlayerStatsData);

void PlayerStatsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("DefaultDigDamage", DefaultDigDamage);
    reader.Optional("DefaultAttackDamage", DefaultAttackDamage);
    reader.Optional("MaxHP", MaxHP);
    reader.Optional("DefaultHP", DefaultHP);
    reader.Optional("MinRespawnHealth", MinRespawnHealth);
    reader.Optional("MinFallTimeToDamage", MinFallTimeToDamage);
    reader.Optional("DamageByFallSecond", DamageByFallSecond);
    reader.Optional("BloodEffectDuration", BloodEffectDuration);
    reader.Optional("HealEffectDuration", HealEffectDuration);
    reader.Optional("MaxStamina", MaxStamina);
    reader.Optional("StaminaRestoreSpeed", StaminaRestoreSpeed);
    reader.Optional("JumpStaminaCost", JumpStaminaCost);
    reader.Optional("StaminaSwimDrainSpeed", StaminaSwimDrainSpeed);
    reader.Optional("StaminaExhaustionThreshold", StaminaExhaustionThreshold);
    reader.Optional("BloodEffectSettings", BloodEffectSettings);
    reader.Optional("HealthEffectSettings", HealthEffectSettings);
    reader.Optional("StaminaEffectSettings", StaminaEffectSettings);
    reader.Optional("Epsilon", Epsilon);
    // Written as !(x > 0) so that NaN fails too. HealthStat clamps to 0..MaxHP, and std::clamp is
    // undefined when the upper bound lies below the lower.
    if (!(MaxHP > 0.0f)) reader.Fail("MaxHP", "must be above 0");
    if (!(MaxStamina > 0.0f)) reader.Fail("MaxStamina", "must be above 0");
    // Above 0 so that a respawn lifts health off zero, and at most MaxHP because SetValue would
    // cut off the rest. With MaxHP 5, a minimum of 10 is refused.
    if (!(MinRespawnHealth > 0.0f) || MinRespawnHealth > MaxHP) reader.Fail("MinRespawnHealth", "must lie in (0, MaxHP]");
    if (!(StaminaExhaustionThreshold > 0.0f)) reader.Fail("StaminaExhaustionThreshold", "must be above 0");
}

}  // namespace Tolvarin::Core::Players::Stats
