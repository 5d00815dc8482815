// The player's stamina: spent by jumps, restored on the ground and drained in the
// water. It is not kept between runs.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Players/Stats/PlayerStatsData.h"

namespace Tolvarin::Core::Players::Stats {

class StaminaStat {
public:
    explicit StaminaStat(const PlayerStatsData& statsData);

    Engine::Event<float> OnValueChangedEvent;

    PlayerStatType StatType() const { return PlayerStatType::Stamina; }
    float Value() const { return _value; }
    const PlayerStatEffectSetting& Setting() const { return _statsData.StaminaEffectSettings; }

    void SetValue(float value);
    void AddValue(float amount) { SetValue(_value + amount); }
    // The tuned restore and drain amounts are per 1/60 s step; a frame of dt seconds
    // applies its share, so the rate does not depend on the frame rate.
    static constexpr float TunedStep = 1.0f / 60.0f;
    void Restore(float dt) { AddValue(_statsData.StaminaRestoreSpeed * (dt / TunedStep)); }
    void Drain(float dt) { AddValue(-_statsData.StaminaSwimDrainSpeed * (dt / TunedStep)); }
    bool IsEmpty() const { return _value <= 0.0f; }
    void SetRespawnValue() { SetValue(_statsData.MaxStamina); }
    // Spends one jump's cost when there is that much; false leaves the stamina as it was.
    bool TrySpendJumpStamina();
    // 1 at empty, falling to 0 at the exhaustion threshold and above.
    float GetExhaustionPercent() const;

private:
    const PlayerStatsData& _statsData;
    float _value;
};

}  // namespace Tolvarin::Core::Players::Stats
