/*
 * Keeps stamina between zero and its maximum; each change after construction goes through
 * SetValue, which also tells listeners.
 */
#include "Scripts/Core/Players/Stats/StaminaStat.h"

#include <algorithm>
#include <cmath>

namespace Tolvarin::Core::Players::Stats {

StaminaStat::StaminaStat(const PlayerStatsData& statsData) : _statsData(statsData), _value(statsData.MaxStamina) {}

void StaminaStat::SetValue(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, _statsData.MaxStamina);
    // A step of Epsilon or less is still stored, but raises no event.
    bool changed = std::fabs(_value - value) > _statsData.Epsilon;
    _value = value;
    if (changed) OnValueChangedEvent.Invoke(value);
}

bool StaminaStat::TrySpendJumpStamina() {
    if (_value < _statsData.JumpStaminaCost) return false;
    SetValue(_value - _statsData.JumpStaminaCost);
    return true;
}

float StaminaStat::GetExhaustionPercent() const {
    float threshold = _statsData.StaminaExhaustionThreshold;
    // At threshold 20, a value of 5 gives 1 - 5/20 = 0.75.
    return _value < threshold ? 1.0f - _value / threshold : 0.0f;
}

}  // namespace Tolvarin::Core::Players::Stats
