// A flying camera for looking around a world: keys move it, the mouse turns it.
#pragma once

#include "Engine/Core/Component.h"

namespace Tolvarin::App {

class FreeCamera : public Engine::Component {
public:
    float Speed = 12.0f;          // units per second
    float LookSensitivity = 0.15f;  // degrees per pixel

    void Update() override;

private:
    float _yaw = 0.0f;
    float _pitch = 20.0f;
    bool _anglesRead = false;
};

}  // namespace Tolvarin::App
