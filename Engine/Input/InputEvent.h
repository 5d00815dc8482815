// Raw device events, the one currency between the platform backends (SDL, the
// input-script replay, tests) and the input system above them. Controls are named
// as in action-map control paths: keys "f", "escape", "space", "1"; mouse buttons
// "leftButton"; gamepad controls "buttonSouth", "leftStick/x", "dpad/up".
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseMove,        // x, y: position in window pixels; dx, dy: relative motion
    MouseButtonDown,  // control: leftButton, rightButton, middleButton
    MouseButtonUp,
    MouseWheel,       // dx, dy
    TouchDown,        // id, x, y (window pixels)
    TouchMove,
    TouchUp,
    PadButtonDown,    // control: buttonSouth, start, dpad/up ...
    PadButtonUp,
    PadAxis,          // control: leftStick/x, rightTrigger ...; x: value
    PadAdded,         // control: the device's name
    PadRemoved,
    Quit,
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    std::string control;
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    int id = 0;

    bool operator==(const InputEvent&) const = default;
};

const char* InputEventTypeName(InputEventType type);

}  // namespace Engine
