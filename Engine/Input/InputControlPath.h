// Control paths as action bindings name them: "<Keyboard>/f", "<Gamepad>/leftStick",
// "<Pointer>/delta". Device layouts that are kinds of gamepad fold into "Gamepad",
// so one control table serves every binding that names the same control.
#pragma once

#include <string>

namespace Engine {

enum class InputControlKind { None, Key, Button, Axis, Vector2 };

struct InputControlPath {
    std::string layout;   // "Keyboard", "Mouse", "Pointer", "Gamepad", "Touchscreen"
    std::string control;  // "f", "leftStick", "leftStick/x", "dpad/up"

    // Splits "<Layout>/control"; false when the text is not of that form.
    static bool TryParse(const std::string& path, InputControlPath& out);
    // "Gamepad" for "XInputController" and "DualShockGamepad"; others unchanged.
    static std::string CanonicalLayout(const std::string& layout);
    // The key of the control in the input system's table: "<Gamepad>/leftStick".
    std::string Key() const { return "<" + layout + ">/" + control; }

    InputControlKind Kind() const;

    // "F" for "<Keyboard>/f", "Button South" for "<Gamepad>/buttonSouth"; with the
    // device, "Keyboard F". An unreadable path is returned as it is.
    static std::string ToHumanReadableString(const std::string& path, bool omitDevice = true);
};

const char* InputControlKindName(InputControlKind kind);

}  // namespace Engine
