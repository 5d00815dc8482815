// Animator parameters: named bools, triggers and floats (with damped setting) that
// animation components read to pose their parts. Names are case-sensitive; an unset
// parameter reads false or 0.
#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Core/Component.h"

namespace Engine {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;

    // A trigger stays set until a reader consumes it or it is reset.
    void SetTrigger(const std::string& name) { _triggers[name] = true; }
    void ResetTrigger(const std::string& name) { _triggers[name] = false; }
    bool GetTrigger(const std::string& name) const;
    // True once per SetTrigger.
    bool ConsumeTrigger(const std::string& name);

    void SetFloat(const std::string& name, float value);
    // Moves the value toward target, reaching it over about dampTime seconds
    // (critically damped, so it never overshoots a held target).
    void SetFloat(const std::string& name, float target, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const;

private:
    struct DampedFloat {
        float value = 0.0f;
        float velocity = 0.0f;
    };
    std::unordered_map<std::string, bool> _bools;
    std::unordered_map<std::string, bool> _triggers;
    std::unordered_map<std::string, DampedFloat> _floats;
};

}  // namespace Engine
