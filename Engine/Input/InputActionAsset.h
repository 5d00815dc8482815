// Action maps loaded from the JSON description: named maps of actions and
// bindings, and the control schemes that group bindings by device kind. A map is
// enabled and disabled as a whole; an optional binding mask keeps only the
// bindings of one scheme.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputAction.h"

namespace Engine {

class InputActionAsset;
struct InputDevice;

class InputActionMap {
public:
    InputActionMap(std::string name, std::string id);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    InputActionAsset* asset() const { return _asset; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return _actions; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }

    InputAction* FindAction(const std::string& name) const;

    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }

private:
    friend class InputActionAsset;
    friend class InputAction;
    void Refresh();  // re-resolves the bindings of an enabled map

    std::string _name;
    std::string _id;
    InputActionAsset* _asset = nullptr;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
    bool _enabled = false;
};

struct InputDeviceRequirement {
    std::string devicePath;  // "<Keyboard>"
    bool isOptional = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;

    // Whether the scheme lists a device of this layout.
    bool SupportsDevice(const InputDevice& device) const;
    // Every required device is present, and when all are optional, at least one is.
    bool SupportsDevices(const std::vector<InputDevice>& devices) const;
};

class InputActionAsset {
public:
    InputActionAsset() = default;
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Parses the JSON description; source names it in errors.
    static std::unique_ptr<InputActionAsset> TryParse(const std::string& json, const std::string& source, std::string& error);
    static std::unique_ptr<InputActionAsset> TryLoad(const std::string& file, std::string& error);

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return _maps; }
    const std::vector<InputControlScheme>& controlSchemes() const { return _schemes; }

    InputActionMap* FindActionMap(const std::string& name) const;
    // "Map/Action", or the first action of that name in any map.
    InputAction* FindAction(const std::string& name) const;
    // Index of the scheme, or -1.
    int FindControlSchemeIndex(const std::string& name) const;
    // The first scheme that lists the device's layout, or null.
    const InputControlScheme* FindControlSchemeForDevice(const InputDevice& device) const;
    const InputControlScheme* FindControlSchemeForDevices(const std::vector<InputDevice>& devices) const;

    // Only bindings in this group take part; nullopt: all of them.
    const std::optional<std::string>& bindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<std::string> group);

    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _schemes;
    std::optional<std::string> _bindingMask;
};

}  // namespace Engine
