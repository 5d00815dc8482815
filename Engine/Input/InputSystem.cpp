/*
 * Queues raw input events and virtual control writes, and once per frame turns them into control
 * values that drive the registered actions. An arriving event only joins the queue; Update takes
 * the whole queue, applies it entry by entry, and lets the actions evaluate after each one before
 * ticking them. Values live in one map keyed by control path, with most 2D controls split into /x
 * and /y entries. Actions are held as plain pointers, so each must be unregistered before it is
 * destroyed.
 */
#include "Engine/Input/InputSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputControlPath.h"
#include "Engine/Input/RawInput.h"

namespace Engine {

const char* InputDeviceChangeName(InputDeviceChange change) {
    switch (change) {
        case InputDeviceChange::Added: return "Added";
        case InputDeviceChange::Removed: return "Removed";
    }
    // Reached only for a value outside the enum.
    return "?";
}

namespace {
// Controls that hold the motion of one frame and go back to zero at the next.
const char* const FrameControls[] = {"<Mouse>/delta/x", "<Mouse>/delta/y", "<Pointer>/delta/x", "<Pointer>/delta/y",
                                     "<Touchscreen>/delta/x", "<Touchscreen>/delta/y", "<Mouse>/scroll/x",
                                     "<Mouse>/scroll/y"};
}  // namespace

InputSystem& InputSystem::Get() {
    // Built on the first call. The constructor subscribes to RawInput, so events raised before
    // that call never reach the queue.
    static InputSystem system;
    return system;
}

InputSystem::InputSystem() {
    _rawSubscription = RawInput::Get().onEvent.Subscribe([this](const InputEvent& e) {
        Pending p;
        p.event = e;
        _queue.push_back(std::move(p));
    });
    Reset();
}

// Drops control values, pending input and devices but keeps the registered actions. Device ids
// continue from where they were, so an id from before a reset isn't given out again.
void InputSystem::Reset() {
    _controls.clear();
    _queue.clear();
    _devices.clear();
    _primaryTouch = -1;
    // The desktop always has these two; the platform reports controllers and touch as they appear.
    AddDevice("Keyboard", "Keyboard", false);
    AddDevice("Mouse", "Mouse", false);
}

Subscription InputSystem::AttachTo(Runtime& runtime) {
    // Update runs on unscaled time, the same clock that script events are timed by.
    return runtime.onBeginFrame.Subscribe([this] { Update(Time::unscaledTime()); });
}

bool InputSystem::HasDevice(const std::string& layout) const {
    return std::any_of(_devices.begin(), _devices.end(), [&](const InputDevice& d) { return d.layout == layout; });
}

void InputSystem::AddDevice(const std::string& name, const std::string& layout, bool notify) {
    _devices.push_back(InputDevice{_nextDeviceId++, name, layout});
    if (notify) {
        // Handlers get a copy because a reference into the list would dangle if a handler caused
        // devices to be added or removed.
        InputDevice copy = _devices.back();
        onDeviceChange.Invoke(copy, InputDeviceChange::Added);
    }
}

void InputSystem::RemoveDevice(const std::string& name, const std::string& layout) {
    auto it = std::find_if(_devices.begin(), _devices.end(),
                           [&](const InputDevice& d) { return d.name == name && d.layout == layout; });
    if (it == _devices.end()) return;
    InputDevice copy = *it;
    _devices.erase(it);
    onDeviceChange.Invoke(copy, InputDeviceChange::Removed);
}

float InputSystem::ReadControl(const std::string& path) const {
    InputControlPath p;
    std::string key = InputControlPath::TryParse(path, p) ? p.Key() : path;
    // The dpad is stored as four separate directions, so its length comes from the combined
    // vector; up and right together give about 1.41.
    if (p.layout == "Gamepad" && p.control == "dpad") return glm::length(ReadVector2(key));
    auto it = _controls.find(key);
    if (it != _controls.end()) return it->second;
    // A 2D control read as one value gives its length.
    auto x = _controls.find(key + "/x");
    auto y = _controls.find(key + "/y");
    if (x == _controls.end() && y == _controls.end()) return 0.0f;
    return glm::length(ReadVector2(key));
}

glm::vec2 InputSystem::ReadVector2(const std::string& path) const {
    InputControlPath p;
    std::string key = InputControlPath::TryParse(path, p) ? p.Key() : path;
    auto get = [&](const std::string& k) {
        auto it = _controls.find(k);
        return it == _controls.end() ? 0.0f : it->second;
    };
    if (p.layout == "Gamepad" && p.control == "dpad") {
        // Opposite directions cancel each other out: left and right both at 1 give 0.
        return {get(key + "/right") - get(key + "/left"), get(key + "/up") - get(key + "/down")};
    }
    if (p.Kind() == InputControlKind::Vector2) return {get(key + "/x"), get(key + "/y")};
    // A single-valued control read as a vector puts its value in x.
    return {get(key), 0.0f};
}

bool InputSystem::WriteControl(const std::string& path, float value) {
    InputControlPath p;
    if (!InputControlPath::TryParse(path, p) || p.Kind() == InputControlKind::None) {
        Log::Error("The control path " + path + " names no control");
        return false;
    }
    if (p.Kind() == InputControlKind::Vector2) {
        Log::Error("The control path " + path + " yields a control of type Vector2, not a single value");
        return false;
    }
    // The write waits in the same queue as device events, so it takes effect in order with them
    // during an update. True means that it was queued, not that the control has changed yet.
    Pending w;
    w.write = true;
    w.key = p.Key();
    w.value = {value, 0.0f};
    _queue.push_back(std::move(w));
    return true;
}

bool InputSystem::WriteControl(const std::string& path, glm::vec2 value) {
    InputControlPath p;
    // The dpad is refused although it reads as a vector, because its value is derived from four
    // direction entries and there is no x or y to store.
    if (!InputControlPath::TryParse(path, p) || p.Kind() != InputControlKind::Vector2 || p.control == "dpad") {
        std::string kind = InputControlPath::TryParse(path, p) ? InputControlKindName(p.Kind()) : "None";
        Log::Error("The control path " + path + " yields a control of type " + kind + ", not a 2D vector");
        return false;
    }
    Pending w;
    w.write = true;
    w.vector = true;
    w.key = p.Key();
    w.value = value;
    _queue.push_back(std::move(w));
    return true;
}

void InputSystem::Register(InputAction* action) {
    // Registering twice has no effect, so an action isn't evaluated twice per pass.
    if (std::find(_actions.begin(), _actions.end(), action) == _actions.end()) _actions.push_back(action);
}

// Outside an update the entry is erased at once. During one its slot is set to null, so later
// actions keep their index and none is skipped; Update removes the empty slots at its end.
void InputSystem::Unregister(InputAction* action) {
    auto it = std::find(_actions.begin(), _actions.end(), action);
    if (it == _actions.end()) return;
    if (_updating) *it = nullptr;  // the update walks this list by index
    else _actions.erase(it);
}

void InputSystem::EvaluateAll() {
    // Walks by index and rereads the size, since an action registered during the walk can
    // reallocate the vector. A null slot belongs to an action unregistered during this update.
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (auto* a = _actions[i]) a->Evaluate(*this, _time, false);
    }
}

void InputSystem::Update(double now) {
    _time = now;
    std::erase(_actions, nullptr);
    _updating = true;
    for (auto* a : _actions) a->BeginFrame();
    // Motion is cleared before the queue is applied, so the sums start from zero each frame. The
    // values are reset without an evaluation, so actions don't see a brief zero between two frames
    // of movement.
    for (const char* key : FrameControls) {
        if (auto it = _controls.find(key); it != _controls.end()) it->second = 0.0f;
    }
    // Handlers may queue more input (virtual controls); those wait for the next frame.
    std::vector<Pending> queue;
    queue.swap(_queue);
    for (auto& p : queue) {
        if (p.write) {
            if (p.vector) {
                // Both components are set before the actions evaluate, so they never see a
                // half-written vector.
                Set(p.key + "/x", p.value.x);
                Set(p.key + "/y", p.value.y);
            } else {
                Set(p.key, p.value.x);
            }
        } else {
            ApplyEvent(p.event);
        }
        // Evaluating after every entry lets a press and a release queued in the same frame both be
        // noticed; a single pass at the end would see only the released value.
        EvaluateAll();
    }
    EvaluateAll();  // frame controls that went back to zero
    // Ticks come after all input of the frame, so a release queued for this frame is evaluated
    // before time-based progress is checked.
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (auto* a = _actions[i]) a->Tick(_time);
    }
    _updating = false;
    std::erase(_actions, nullptr);
}

void InputSystem::ApplyEvent(const InputEvent& e) {
    auto key = [](const std::string& control) { return "<Keyboard>/" + control; };
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            bool down = e.type == InputEventType::KeyDown;
            Set(key(e.control), down ? 1.0f : 0.0f);
            // A modifier key also drives a side-independent control. It is computed from both
            // sides after the change, so releasing the left one while the right is held keeps it
            // at 1.
            if (auto plain = PlainModifier(e.control); !plain.empty()) {
                bool any = ReadControl(key(ModifierSide(plain, true))) > 0.0f || ReadControl(key(ModifierSide(plain, false))) > 0.0f;
                Set(key(plain), any ? 1.0f : 0.0f);
            }
            break;
        }
        case InputEventType::MouseMove:
            // Positions are overwritten while deltas accumulate, so moves of 3 and 4 in one frame
            // leave a delta of 7 and the last position.
            Set("<Mouse>/position/x", e.x);
            Set("<Mouse>/position/y", e.y);
            Set("<Pointer>/position/x", e.x);
            Set("<Pointer>/position/y", e.y);
            Add("<Mouse>/delta/x", e.dx);
            Add("<Mouse>/delta/y", e.dy);
            Add("<Pointer>/delta/x", e.dx);
            Add("<Pointer>/delta/y", e.dy);
            break;
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseButtonUp: {
            float v = e.type == InputEventType::MouseButtonDown ? 1.0f : 0.0f;
            Set("<Mouse>/" + e.control, v);
            if (e.control == "leftButton") Set("<Pointer>/press", v);
            break;
        }
        case InputEventType::MouseWheel:
            Add("<Mouse>/scroll/x", e.dx);
            Add("<Mouse>/scroll/y", e.dy);
            break;
        case InputEventType::TouchDown:
        case InputEventType::TouchMove:
        case InputEventType::TouchUp: {
            if (!HasDevice("Touchscreen")) AddDevice("Touchscreen", "Touchscreen", true);
            // The first finger down becomes the primary touch, and only it drives the touchscreen
            // and pointer controls. A later finger isn't promoted when the primary lifts; it takes
            // a new touch down.
            if (e.type == InputEventType::TouchDown && _primaryTouch < 0) {
                _primaryTouch = e.id;
                Set("<Touchscreen>/press", 1.0f);
                Set("<Pointer>/press", 1.0f);
            } else if (e.id == _primaryTouch && e.type == InputEventType::TouchMove) {
                // The delta must be taken before the position is overwritten below. From 100 to
                // 104 it is 4. A touch down adds no delta, since the distance from the previous
                // touch isn't a movement.
                float dx = e.x - ReadControl("<Touchscreen>/position/x");
                float dy = e.y - ReadControl("<Touchscreen>/position/y");
                Add("<Touchscreen>/delta/x", dx);
                Add("<Touchscreen>/delta/y", dy);
                Add("<Pointer>/delta/x", dx);
                Add("<Pointer>/delta/y", dy);
            }
            if (e.id != _primaryTouch) break;
            Set("<Touchscreen>/position/x", e.x);
            Set("<Touchscreen>/position/y", e.y);
            Set("<Pointer>/position/x", e.x);
            Set("<Pointer>/position/y", e.y);
            if (e.type == InputEventType::TouchUp) {
                _primaryTouch = -1;
                Set("<Touchscreen>/press", 0.0f);
                Set("<Pointer>/press", 0.0f);
            }
            break;
        }
        case InputEventType::PadButtonDown:
        case InputEventType::PadButtonUp:
            // The key names the layout and not the device, so all connected pads share one set of
            // controls.
            Set("<Gamepad>/" + e.control, e.type == InputEventType::PadButtonDown ? 1.0f : 0.0f);
            break;
        case InputEventType::PadAxis: Set("<Gamepad>/" + e.control, e.x); break;
        case InputEventType::PadAdded: AddDevice(e.control, "Gamepad", true); break;
        case InputEventType::PadRemoved:
            // An unplugged pad sends no releases: let go of every pad control.
            for (auto& [k, v] : _controls) {
                if (k.rfind("<Gamepad>/", 0) == 0) v = 0.0f;
            }
            // The controls are released first, so a handler of the removal already reads them as
            // zero.
            RemoveDevice(e.control, "Gamepad");
            break;
        case InputEventType::Quit: break;
    }
}

}  // namespace Engine
