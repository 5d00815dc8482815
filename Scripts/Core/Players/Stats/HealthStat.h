// The player's health: clamped to 0..MaxHP, stored in the preference "Health" on
// every real change, with a callback when it reaches zero.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Players/Stats/PlayerStatsData.h"

namespace Tolvarin::Core::Players::Stats {

class HealthStat {
public:
    static constexpr const char* PreferenceKey = "Health";

    HealthStat(const PlayerStatsData& statsData, float currentValue);

    Engine::Event<> OnZeroHealthEvent;
    Engine::Event<float> OnValueChangedEvent;

    PlayerStatType StatType() const { return PlayerStatType::Health; }
    float Value() const { return _value; }
    float MaxValue() const { return _statsData.MaxHP; }
    const PlayerStatEffectSetting& Setting() const { return _statsData.HealthEffectSettings; }

    void SetValue(float value);
    void AddValue(float amount) { SetValue(_value + amount); }
    void ReduceValue(float damage) { SetValue(_value - damage); }
    // Raises the health to at least the respawn minimum.
    void SetRespawnValue();
    void ApplyFallDamage(float fallTime);
    // Whole points, half to even, computed in float as the tuning assumes.
    int CalculateFallDamage(float fallTime) const;

private:
    const PlayerStatsData& _statsData;
    float _value;
};

}  // namespace Tolvarin::Core::Players::Stats
