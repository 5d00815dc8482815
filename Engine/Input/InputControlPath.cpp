/*
 * Splits control paths into layout and control, sorts controls into kinds by their names, and
 * turns paths into labels for display. Parsing folds gamepad layouts into one name, so the kind
 * and the label are worked out from the folded layout.
 */
#include "Engine/Input/InputControlPath.h"

#include <cctype>
#include <map>

namespace Engine {

// For "<Keyboard>/f" the closing bracket is at 9, so the layout is the 8 characters from 1 and the
// control starts at 11. An empty layout or control is refused, and out is written only on success.
bool InputControlPath::TryParse(const std::string& path, InputControlPath& out) {
    if (path.size() < 4 || path[0] != '<') return false;
    auto close = path.find('>');
    if (close == std::string::npos || close < 2 || close + 2 >= path.size() || path[close + 1] != '/') return false;
    out.layout = CanonicalLayout(path.substr(1, close - 1));
    out.control = path.substr(close + 2);
    return true;
}

std::string InputControlPath::CanonicalLayout(const std::string& layout) {
    if (layout == "XInputController" || layout == "DualShockGamepad") return "Gamepad";
    return layout;
}

InputControlKind InputControlPath::Kind() const {
    auto endsWith = [&](const char* s) {
        std::string t = s;
        return control.size() >= t.size() && control.compare(control.size() - t.size(), t.size(), t) == 0;
    };
    // Must come before the layout tests, which would call "leftStick/x" or "leftTrigger" on a
    // gamepad a Button. The suffix includes the slash, so the keyboard key "x" is still a Key.
    if (endsWith("/x") || endsWith("/y") || control == "leftTrigger" || control == "rightTrigger") return InputControlKind::Axis;
    // Matches whole names: "dpad" is a Vector2, while "dpad/up" on a gamepad falls through to
    // Button.
    if (control == "leftStick" || control == "rightStick" || control == "delta" || control == "position" ||
        control == "scroll" || control == "dpad")
        return InputControlKind::Vector2;
    if (layout == "Keyboard") return InputControlKind::Key;
    if (layout == "Mouse" || layout == "Gamepad" || layout == "Pointer" || layout == "Touchscreen") return InputControlKind::Button;
    return InputControlKind::None;
}

const char* InputControlKindName(InputControlKind kind) {
    switch (kind) {
        case InputControlKind::None: return "None";
        case InputControlKind::Key: return "Key";
        case InputControlKind::Button: return "Button";
        case InputControlKind::Axis: return "Axis";
        case InputControlKind::Vector2: return "Vector2";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

namespace {

// "leftStick/x" -> "Left Stick X"
std::string Words(const std::string& name) {
    std::string out;
    bool startWord = true;
    for (char c : name) {
        if (c == '/') {
            startWord = true;
            continue;
        }
        bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        // A word starts at the beginning, after a slash or at a capital, and each one but the
        // first gets a space before it. Every capital counts, so "ABc" becomes "A Bc".
        if ((startWord || upper) && !out.empty()) out += ' ';
        out += (startWord || upper) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startWord = false;
    }
    return out;
}

}  // namespace

std::string InputControlPath::ToHumanReadableString(const std::string& path, bool omitDevice) {
    InputControlPath p;
    if (!TryParse(path, p)) return path;
    // Built once, on the first call that gets past the parse. It supplies symbols that Words
    // cannot derive: "minus" would come out as "Minus" instead of "-".
    static const std::map<std::string, std::string> keys = {
        {"escape", "Esc"}, {"ctrl", "Ctrl"}, {"leftCtrl", "Left Ctrl"}, {"rightCtrl", "Right Ctrl"},
        {"upArrow", "Up Arrow"}, {"downArrow", "Down Arrow"}, {"leftArrow", "Left Arrow"},
        {"rightArrow", "Right Arrow"}, {"backquote", "`"}, {"minus", "-"}, {"equals", "="},
        {"comma", ","}, {"period", "."}, {"slash", "/"}, {"backslash", "\\"}, {"semicolon", ";"},
        {"quote", "'"}, {"leftBracket", "["}, {"rightBracket", "]"}};
    std::string control;
    auto it = keys.find(p.control);
    // The table applies to keyboards only; keys not in it, such as "f", go through Words and
    // become "F".
    if (p.layout == "Keyboard" && it != keys.end()) control = it->second;
    else control = Words(p.control);
    if (omitDevice) return control;
    return Words(p.layout) + " " + control;
}

}  // namespace Engine
