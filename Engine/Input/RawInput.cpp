/*
 * Folds input events into state that can be read at any moment: held controls, changes of this
 * frame, axes, touches and connected pads. Apply updates that state first and passes the event to
 * onEvent listeners last, so a listener that reads the state finds the event already counted.
 * BeginFrame has to run before a frame's events are applied, because it wipes the per-frame sets
 * and sums, while held controls and axis values carry over. The name helpers build the prefixed
 * keys under which controls are stored and looked up.
 */
#include "Engine/Input/RawInput.h"

#include <algorithm>

namespace Engine {

const char* InputEventTypeName(InputEventType type) {
    switch (type) {
        case InputEventType::KeyDown: return "KeyDown";
        case InputEventType::KeyUp: return "KeyUp";
        case InputEventType::MouseMove: return "MouseMove";
        case InputEventType::MouseButtonDown: return "MouseButtonDown";
        case InputEventType::MouseButtonUp: return "MouseButtonUp";
        case InputEventType::MouseWheel: return "MouseWheel";
        case InputEventType::TouchDown: return "TouchDown";
        case InputEventType::TouchMove: return "TouchMove";
        case InputEventType::TouchUp: return "TouchUp";
        case InputEventType::PadButtonDown: return "PadButtonDown";
        case InputEventType::PadButtonUp: return "PadButtonUp";
        case InputEventType::PadAxis: return "PadAxis";
        case InputEventType::PadAdded: return "PadAdded";
        case InputEventType::PadRemoved: return "PadRemoved";
        case InputEventType::Quit: return "Quit";
    }
    return "?";
}

std::string KeyControl(const std::string& key) { return "<Keyboard>/" + key; }
std::string MouseControl(const std::string& button) { return "<Mouse>/" + button; }
std::string PadControl(const std::string& control) { return "<Gamepad>/" + control; }

// Tries both sides of each capitalised name, then lowers the first letter: "rightShift" matches
// "right" + "Shift" and gives "shift". A name that is already plain, such as "ctrl", matches
// nothing.
std::string PlainModifier(const std::string& key) {
    for (const char* m : {"Ctrl", "Shift", "Alt"}) {
        std::string plain = m;
        if (key == "left" + plain || key == "right" + plain) {
            plain[0] = static_cast<char>(plain[0] - 'A' + 'a');
            return plain;
        }
    }
    return {};
}

// The arithmetic expects a lower-case ASCII first letter, as PlainModifier returns it: ("alt",
// false) gives "rightAlt".
std::string ModifierSide(const std::string& plain, bool left) {
    if (plain.empty()) return {};
    std::string cap = plain;
    cap[0] = static_cast<char>(cap[0] - 'a' + 'A');
    return (left ? "left" : "right") + cap;
}

RawInput& RawInput::Get() {
    static RawInput input;
    return input;
}

void RawInput::Reset() {
    _down.clear();
    _pressedThisFrame.clear();
    _releasedThisFrame.clear();
    _axes.clear();
    _mouseDelta = _wheel = glm::vec2(0.0f);
    _touches.clear();
    _endedTouches.clear();
    _pads.clear();
    _text.clear();
}

void RawInput::ApplyText(const std::string& utf8) {
    _text += utf8;
    onText.Invoke(utf8);
}

void RawInput::BeginFrame() {
    _pressedThisFrame.clear();
    _releasedThisFrame.clear();
    _mouseDelta = glm::vec2(0.0f);
    _wheel = glm::vec2(0.0f);
    _text.clear();
    // A lifted touch stays in the map with ended set until the next frame begins, so code that
    // polls touches can still see it end.
    for (int id : _endedTouches) _touches.erase(id);
    _endedTouches.clear();
    for (auto& [id, t] : _touches) {
        t.began = false;
        t.delta = glm::vec2(0.0f);
    }
}

float RawInput::Axis(const std::string& control) const {
    auto it = _axes.find(control);
    return it == _axes.end() ? 0.0f : it->second;
}

void RawInput::Apply(const InputEvent& e) {
    // The insert tells whether the name was new, so a repeated key-down of a held key is not a
    // second press. Pressed and released within one frame, a control is in both per-frame sets
    // although IsDown is false.
    auto press = [&](const std::string& name) {
        if (_down.insert(name).second) _pressedThisFrame.insert(name);
    };
    // Letting go of a control that was not held reports nothing.
    auto release = [&](const std::string& name) {
        if (_down.erase(name) != 0) _releasedThisFrame.insert(name);
    };
    switch (e.type) {
        case InputEventType::KeyDown:
            press(KeyControl(e.control));
            if (auto m = PlainModifier(e.control); !m.empty()) press(KeyControl(m));
            break;
        case InputEventType::KeyUp: {
            release(KeyControl(e.control));
            if (auto m = PlainModifier(e.control); !m.empty()) {
                // The event's own side is already released here. With leftCtrl and rightCtrl both
                // held, releasing leftCtrl keeps "<Keyboard>/ctrl" down until rightCtrl goes up
                // too.
                if (!IsDown(KeyControl(ModifierSide(m, true))) && !IsDown(KeyControl(ModifierSide(m, false)))) release(KeyControl(m));
            }
            break;
        }
        case InputEventType::MouseMove:
            _mousePosition = {e.x, e.y};
            _mouseDelta += glm::vec2(e.dx, e.dy);
            break;
        case InputEventType::MouseButtonDown: press(MouseControl(e.control)); break;
        case InputEventType::MouseButtonUp: release(MouseControl(e.control)); break;
        case InputEventType::MouseWheel: _wheel += glm::vec2(e.dx, e.dy); break;
        case InputEventType::TouchDown: {
            TouchState t;
            t.id = e.id;
            t.position = t.startPosition = {e.x, e.y};
            t.began = true;
            _touches[e.id] = t;
            break;
        }
        case InputEventType::TouchMove: {
            auto it = _touches.find(e.id);
            if (it != _touches.end()) {
                glm::vec2 p{e.x, e.y};
                // Must come before the position is overwritten, since it adds the step from the
                // old one: x going 10, 14, 20 in one frame gives 4 + 6 = 10.
                it->second.delta += p - it->second.position;
                it->second.position = p;
            }
            break;
        }
        case InputEventType::TouchUp: {
            auto it = _touches.find(e.id);
            if (it != _touches.end()) {
                it->second.position = {e.x, e.y};
                it->second.ended = true;
                _endedTouches.push_back(e.id);
            }
            break;
        }
        case InputEventType::PadButtonDown: press(PadControl(e.control)); break;
        case InputEventType::PadButtonUp: release(PadControl(e.control)); break;
        case InputEventType::PadAxis: _axes[PadControl(e.control)] = e.x; break;
        case InputEventType::PadAdded:
            if (std::find(_pads.begin(), _pads.end(), e.control) == _pads.end()) _pads.push_back(e.control);
            break;
        case InputEventType::PadRemoved: {
            std::erase(_pads, e.control);
            // A pad unplugged mid-press sends no release; let go of every pad control
            // so nothing stays held (a remaining pad reports its own again).
            std::vector<std::string> held;
            // The names are collected first because release erases from _down, which would break a
            // loop still walking it. Going through release also makes WentUp report them.
            for (auto& name : _down) {
                if (name.rfind(PadControl(""), 0) == 0) held.push_back(name);
            }
            for (auto& name : held) release(name);
            _axes.clear();
            break;
        }
        case InputEventType::Quit: break;
    }
    onEvent.Invoke(e);
}

}  // namespace Engine
