/*
 * Changes to health after construction go through SetValue, which clamps, stores and announces
 * them; respawn and falls only work out a target value first.
 */
#include "Scripts/Core/Players/Stats/HealthStat.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Platform/PlayerPrefs.h"

namespace Tolvarin::Core::Players::Stats {

HealthStat::HealthStat(const PlayerStatsData& statsData, float currentValue)
    : _statsData(statsData), _value(std::clamp(std::isfinite(currentValue) ? currentValue : 0.0f, 0.0f, statsData.MaxHP)) {}

void HealthStat::SetValue(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, _statsData.MaxHP);
    // Compared with the previous value before it is overwritten: with Epsilon 0.01, going from 50
    // to 50.005 updates memory but not the preference or listeners.
    bool changed = std::fabs(_value - value) > _statsData.Epsilon;
    _value = value;
    if (changed) {
        Engine::PlayerPrefs::SetFloat(PreferenceKey, value);
        Engine::PlayerPrefs::Save();
        OnValueChangedEvent.Invoke(value);
    }
    // Outside the change test, so a call that leaves health at zero raises the event again.
    if (value <= 0.0f) OnZeroHealthEvent.Invoke();
}

void HealthStat::SetRespawnValue() { SetValue(std::max(_value, _statsData.MinRespawnHealth)); }

void HealthStat::ApplyFallDamage(float fallTime) { SetValue(_value - static_cast<float>(CalculateFallDamage(fallTime))); }

int HealthStat::CalculateFallDamage(float fallTime) const {
    float damage = _statsData.DamageByFallSecond * fallTime;
    // At 10 points a second, 1.25 seconds give 12.5 and so 12, while 1.75 give 17.5 and so 18.
    int result = static_cast<int>(std::nearbyint(damage));  // the default rounding: half to even
    Engine::Log::Info(Engine::Format("Fall damage: {0}", result));
    return result;
}

}  // namespace Tolvarin::Core::Players::Stats
