// An enemy's health: clamped to [0, max], a change callback for changes above a
// small threshold, and a zero-health callback each time a value at or below 0 is set.
#pragma once

#include "Engine/Core/Event.h"

namespace Tolvarin::Core::Enemies {

class EnemyHealthStat {
public:
    EnemyHealthStat(float value, float maxValue) : _value(value), _maxValue(maxValue) {}

    Engine::Event<> OnZeroHealthEvent;
    Engine::Event<float> OnValueChangedEvent;

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }

    void SetValue(float newValue);
    // Only while there is health left.
    void ReduceValue(float d) {
        if (_value > 0.0f) SetValue(_value - d);
    }
    void ReplenishValue(float a) { SetValue(_value + a); }

private:
    float _value;
    float _maxValue;
    float _epsilon = 0.01f;
};

}  // namespace Tolvarin::Core::Enemies
