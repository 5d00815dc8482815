// Current state of the raw devices, fed by InputEvents. Per-frame values (mouse
// delta, wheel, pressed/released this frame) reset at the start of each frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Input/InputEvent.h"

namespace Engine {

struct TouchState {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};
    glm::vec2 delta{0.0f};
    bool began = false;  // this frame
    bool ended = false;  // this frame
};

class RawInput {
public:
    static RawInput& Get();

    void BeginFrame();
    void Apply(const InputEvent& e);

    bool IsDown(const std::string& control) const { return _down.count(control) != 0; }
    bool WentDown(const std::string& control) const { return _pressedThisFrame.count(control) != 0; }
    bool WentUp(const std::string& control) const { return _releasedThisFrame.count(control) != 0; }
    float Axis(const std::string& control) const;

    glm::vec2 mousePosition() const { return _mousePosition; }
    glm::vec2 mouseDelta() const { return _mouseDelta; }
    glm::vec2 wheel() const { return _wheel; }
    const std::map<int, TouchState>& touches() const { return _touches; }
    bool gamepadConnected() const { return !_pads.empty(); }
    const std::vector<std::string>& gamepads() const { return _pads; }

    // Every event as it arrives (the input system listens here).
    Event<const InputEvent&> onEvent;

    // Typed text (UTF-8, after the keyboard layout), kept apart from key events so
    // text fields get characters while actions keep seeing keys.
    void ApplyText(const std::string& utf8);
    const std::string& textThisFrame() const { return _text; }
    Event<const std::string&> onText;

    void Reset();

private:
    std::set<std::string> _down;  // keys by name; mouse and pad buttons prefixed "<Mouse>/", "<Gamepad>/"
    std::set<std::string> _pressedThisFrame;
    std::set<std::string> _releasedThisFrame;
    std::map<std::string, float> _axes;
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _mouseDelta{0.0f};
    glm::vec2 _wheel{0.0f};
    std::map<int, TouchState> _touches;
    std::vector<int> _endedTouches;
    std::vector<std::string> _pads;
    std::string _text;
};

// The names RawInput keeps controls under.
std::string KeyControl(const std::string& key);       // "<Keyboard>/f"
std::string MouseControl(const std::string& button);  // "<Mouse>/leftButton"
std::string PadControl(const std::string& control);   // "<Gamepad>/buttonSouth"

// Either side of a modifier also counts as the plain one: "ctrl" for "leftCtrl"
// and "rightCtrl"; empty for other keys. ModifierSide("ctrl", true) is "leftCtrl".
std::string PlainModifier(const std::string& key);
std::string ModifierSide(const std::string& plain, bool left);

}  // namespace Engine
