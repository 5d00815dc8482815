/*
 * Stores named parameters that game code sets and animation code reads, in one map per kind. Reads
 * go through find, so asking for an unknown name does not add an entry. Damped floats keep a
 * velocity beside their value, which carries the motion from one call to the next.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

namespace Engine {

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

bool Animator::GetTrigger(const std::string& name) const {
    auto it = _triggers.find(name);
    return it != _triggers.end() && it->second;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = _triggers.find(name);
    if (it == _triggers.end() || !it->second) return false;
    it->second = false;
    return true;
}

// Clearing the velocity makes a later damped call start from a standstill.
void Animator::SetFloat(const std::string& name, float value) { _floats[name] = {value, 0.0f}; }

void Animator::SetFloat(const std::string& name, float target, float dampTime, float deltaTime) {
    DampedFloat& f = _floats[name];
    if (dampTime <= 0.0f) {
        f = {target, 0.0f};
        return;
    }
    // No time has passed, so value and velocity both stay as they are.
    if (deltaTime <= 0.0f) return;
    // The smooth-damp spring: a closed-form step of a critically damped system.
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = f.value - target;
    const float temp = (f.velocity + omega * change) * deltaTime;
    f.velocity = (f.velocity - omega * temp) * decay;
    float value = target + (change + temp) * decay;
    // Never past the target.
    if ((target - f.value > 0.0f) == (value > target)) {
        value = target;
        f.velocity = 0.0f;
    }
    f.value = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second.value;
}

}  // namespace Engine
