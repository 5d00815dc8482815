// The input system: a table of control values fed by the raw device events (SDL,
// the input-script replay, tests) and by virtual controls, the devices present
// with added and removed notifications, and the once-per-frame update that steps
// every enabled action. Events are queued as they arrive and applied in order at
// the update, so a press and a release within one frame are both seen.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Input/InputEvent.h"

namespace Engine {

class InputAction;
class Runtime;

struct InputDevice {
    int id = 0;
    std::string name;    // "Keyboard", or the controller's own name
    std::string layout;  // "Keyboard", "Mouse", "Gamepad", "Touchscreen"
};

enum class InputDeviceChange { Added, Removed };
const char* InputDeviceChangeName(InputDeviceChange change);

class InputSystem {
public:
    static InputSystem& Get();

    // Back to the built-in keyboard and mouse, no control actuated, nothing queued.
    void Reset();
    // Steps the actions at every frame start, after the devices were polled.
    [[nodiscard]] Subscription AttachTo(Runtime& runtime);
    // Applies the queued events and control writes, then lets time-based
    // interactions (holds) complete. now: unscaled seconds.
    void Update(double now);
    double time() const { return _time; }

    // Current value of a control by path ("<Keyboard>/f", "<Gamepad>/leftStick").
    float ReadControl(const std::string& path) const;
    glm::vec2 ReadVector2(const std::string& path) const;
    // Virtual controls (on-screen sticks and buttons) write here; applied at the
    // next update. False, with an error logged, when the path does not name a
    // control of that kind.
    bool WriteControl(const std::string& path, float value);
    bool WriteControl(const std::string& path, glm::vec2 value);

    const std::vector<InputDevice>& devices() const { return _devices; }
    bool HasDevice(const std::string& layout) const;
    Event<const InputDevice&, InputDeviceChange> onDeviceChange;

private:
    friend class InputAction;
    friend class InputActionMap;
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    struct Pending {
        InputEvent event;
        bool write = false;  // a virtual control write instead of a device event
        std::string key;
        glm::vec2 value{0.0f};
        bool vector = false;
    };

    void Register(InputAction* action);
    void Unregister(InputAction* action);
    void ApplyEvent(const InputEvent& e);
    void Set(const std::string& key, float value) { _controls[key] = value; }
    void Add(const std::string& key, float value) { _controls[key] += value; }
    void EvaluateAll();
    void AddDevice(const std::string& name, const std::string& layout, bool notify);
    void RemoveDevice(const std::string& name, const std::string& layout);

    std::unordered_map<std::string, float> _controls;
    std::vector<Pending> _queue;
    std::vector<InputAction*> _actions;  // enabled actions; null where one left mid-update
    std::vector<InputDevice> _devices;
    int _nextDeviceId = 1;
    int _primaryTouch = -1;
    double _time = 0.0;
    bool _updating = false;
    Subscription _rawSubscription;
};

}  // namespace Engine
