/*
 * Clamps and stores health. Change listeners run before the store, so Value() still returns the
 * old health inside them, while zero-health listeners see the new one.
 */
#include "Scripts/Core/Enemies/EnemyHealthStat.h"

#include <algorithm>
#include <cmath>

namespace Tolvarin::Core::Enemies {

void EnemyHealthStat::SetValue(float newValue) {
    newValue = std::clamp(newValue, 0.0f, _maxValue);
    const bool changed = std::fabs(newValue - _value) > _epsilon;
    if (changed) OnValueChangedEvent.Invoke(newValue);
    _value = newValue;
    if (_value <= 0.0f) OnZeroHealthEvent.Invoke();
}

}  // namespace Tolvarin::Core::Enemies
