/*
 * Builds a tree of action maps, actions, bindings and control schemes from JSON text, and switches
 * the maps on and off with the input system. Parsing checks each level as it goes and returns the
 * asset once the whole description holds; on failure the half-built asset is dropped and error
 * tells where. Enabling a map resolves its actions' bindings against the asset's mask and then
 * registers the actions, and disabling takes them out again. The asset owns the maps and they own
 * the actions, so pointers from the lookups last no longer than the asset.
 */
#include "Engine/Input/InputActionAsset.h"

#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputControlPath.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

// ---------------------------------------------------------------- maps

InputActionMap::InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

// The input system was given raw pointers to the actions, so they must be unregistered before
// _actions is destroyed.
InputActionMap::~InputActionMap() { Disable(); }

InputAction* InputActionMap::FindAction(const std::string& name) const {
    for (auto& a : _actions) {
        if (a->name() == name) return a.get();
    }
    return nullptr;
}

// Resolves all actions first, then registers and starts them one by one. A failed resolve is
// logged and does not stop the map from being enabled.
void InputActionMap::Enable() {
    if (_enabled) return;
    // Without an asset or a mask, Resolve gets an empty string, the same as in the check at load.
    std::string mask = _asset && _asset->bindingMask() ? *_asset->bindingMask() : std::string();
    for (auto& a : _actions) {
        std::string error;
        // Bindings were checked at load; a failure here means a bad mask or processor text set since.
        if (!a->Resolve(mask, error)) Log::Error("Input map " + _name + ": " + error);
    }
    // Set before the loop below, so a call to Enable made from inside it returns at once.
    _enabled = true;
    auto& system = InputSystem::Get();
    for (auto& a : _actions) {
        system.Register(a.get());
        a->Enable(system, system.time());
    }
}

// Unregisters each action before disabling it. Like Enable, it does nothing when the map is
// already in the wanted state, so repeated calls are harmless.
void InputActionMap::Disable() {
    if (!_enabled) return;
    _enabled = false;
    auto& system = InputSystem::Get();
    for (auto& a : _actions) {
        if (!a->enabled()) continue;
        system.Unregister(a.get());
        a->Disable(system.time());
    }
}

// Bindings are resolved in Enable, so a full off and on cycle is what makes a new mask count. A
// disabled map is left alone and picks the mask up when it is next enabled.
void InputActionMap::Refresh() {
    if (!_enabled) return;
    Disable();
    Enable();
}

// ---------------------------------------------------------------- schemes

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
    for (auto& d : devices) {
        // Drops the first and last character, so "<Keyboard>" gives "Keyboard"; the length test
        // keeps size() - 2 from wrapping around. The scheme's layout is folded, so
        // "<XInputController>" matches a device whose layout is "Gamepad", while device.layout is
        // compared as it stands.
        std::string layout = d.devicePath.size() > 2 ? InputControlPath::CanonicalLayout(d.devicePath.substr(1, d.devicePath.size() - 2)) : "";
        if (layout == device.layout) return true;
    }
    return false;
}

// A missing required device fails at once; otherwise one required entry or one device found is
// enough. With Keyboard required and Mouse optional, a keyboard alone passes; with both optional,
// an empty list fails. A scheme that lists no devices never matches here.
bool InputControlScheme::SupportsDevices(const std::vector<InputDevice>& present) const {
    bool anyRequired = false, anyFound = false;
    for (auto& d : devices) {
        std::string layout = d.devicePath.size() > 2 ? InputControlPath::CanonicalLayout(d.devicePath.substr(1, d.devicePath.size() - 2)) : "";
        bool found = false;
        // Devices are not used up by a match, so two entries for the same layout are both met by
        // one device.
        for (auto& p : present) found = found || p.layout == layout;
        if (!d.isOptional) {
            anyRequired = true;
            if (!found) return false;
        }
        anyFound = anyFound || found;
    }
    return anyRequired || anyFound;
}

// ---------------------------------------------------------------- asset

InputActionAsset::~InputActionAsset() { Disable(); }

InputActionMap* InputActionAsset::FindActionMap(const std::string& name) const {
    for (auto& m : _maps) {
        if (m->name() == name) return m.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& name) const {
    // Splits at the first slash: "Player/Move" looks for Move in the map Player and gives null if
    // that map is unknown, without trying the others. A name without a slash is searched in map
    // order, so the earliest map wins.
    auto slash = name.find('/');
    if (slash != std::string::npos) {
        auto* map = FindActionMap(name.substr(0, slash));
        return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (auto& m : _maps) {
        if (auto* a = m->FindAction(name)) return a;
    }
    return nullptr;
}

int InputActionAsset::FindControlSchemeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _schemes.size(); ++i) {
        if (_schemes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Schemes are tried in file order, so where several list the same layout the earlier one is
// chosen.
const InputControlScheme* InputActionAsset::FindControlSchemeForDevice(const InputDevice& device) const {
    for (auto& s : _schemes) {
        if (s.SupportsDevice(device)) return &s;
    }
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlSchemeForDevices(const std::vector<InputDevice>& devices) const {
    for (auto& s : _schemes) {
        if (s.SupportsDevices(devices)) return &s;
    }
    return nullptr;
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    // Must be stored before the refresh, because each map reads the mask back from the asset while
    // enabling.
    _bindingMask = std::move(group);
    for (auto& m : _maps) m->Refresh();
}

void InputActionAsset::Enable() {
    for (auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : _maps) m->Disable();
}

// True only when every map is enabled, so one enabled map out of two gives false, as does an asset
// without maps.
bool InputActionAsset::enabled() const {
    for (auto& m : _maps) {
        if (!m->enabled()) return false;
    }
    return !_maps.empty();
}

// ---------------------------------------------------------------- loading

namespace {

struct Reader {
    const std::string& source;
    std::string& error;

    bool Fail(const std::string& where, const std::string& what) {
        error = source + ": " + where + " " + what;
        return false;
    }
    bool Text(const nlohmann::json& j, const char* key, const std::string& where, std::string& out, bool required) {
        // A null counts as absent here: an optional text becomes empty and a required one fails.
        // An empty string does satisfy a required member.
        if (!j.contains(key) || j[key].is_null()) {
            if (required) return Fail(where + "." + key, "is missing");
            out.clear();
            return true;
        }
        if (!j[key].is_string()) return Fail(where + "." + key, "expected a text");
        out = j[key].get<std::string>();
        return true;
    }
    bool Flag(const nlohmann::json& j, const char* key, const std::string& where, bool& out) {
        out = false;
        // Absent means false, but unlike in Text a null is an error.
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) return Fail(where + "." + key, "expected true or false");
        out = j[key].get<bool>();
        return true;
    }
    // Checks the shape only. For an optional list the caller still has to test that the member
    // exists before reading it.
    bool List(const nlohmann::json& j, const char* key, const std::string& where, bool required) {
        if (!j.contains(key)) return required ? Fail(where + "." + key, "is missing") : true;
        if (!j[key].is_array()) return Fail(where + "." + key, "expected a list");
        return true;
    }
};

// The match is exact and case-sensitive; on failure out is left unchanged.
bool ParseType(const std::string& text, InputActionType& out) {
    if (text == "Value") out = InputActionType::Value;
    else if (text == "Button") out = InputActionType::Button;
    else if (text == "PassThrough") out = InputActionType::PassThrough;
    else return false;
    return true;
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::TryParse(const std::string& text, const std::string& source, std::string& error) {
    nlohmann::json json;
    std::string problem;
    if (!Json::TryParse(text, json, problem)) {
        error = source + ": not valid JSON (" + problem + ")";
        return nullptr;
    }
    Reader r{source, error};
    if (!json.is_object()) {
        r.Fail("the description", "must be a JSON object");
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    if (!r.Text(json, "name", "", asset->_name, true) || !r.List(json, "maps", "", true) ||
        !r.List(json, "controlSchemes", "", false))
        return nullptr;
    // One set serves the whole asset, so an id may not be shared between, say, a map and a
    // binding. Empty ids are exempt, since the id is optional.
    std::set<std::string> ids;
    auto uniqueId = [&](const std::string& id, const std::string& where) {
        if (id.empty()) return true;
        if (!ids.insert(id).second) return r.Fail(where + ".id", "repeats the identifier " + id);
        return true;
    };
    const auto& maps = json["maps"];
    for (std::size_t mi = 0; mi < maps.size(); ++mi) {
        std::string mw = "maps[" + std::to_string(mi) + "]";
        const auto& jm = maps[mi];
        if (!jm.is_object()) return r.Fail(mw, "expected an object"), nullptr;
        std::string name, id;
        if (!r.Text(jm, "name", mw, name, true) || !r.Text(jm, "id", mw, id, false) || !uniqueId(id, mw) ||
            !r.List(jm, "actions", mw, true) || !r.List(jm, "bindings", mw, false))
            return nullptr;
        if (asset->FindActionMap(name)) return r.Fail(mw + ".name", "repeats the map " + name), nullptr;
        auto map = std::make_unique<InputActionMap>(name, id);
        // These back pointers stay valid while the vectors grow, because asset, maps and actions
        // each sit in their own heap allocation.
        map->_asset = asset.get();
        const auto& actions = jm["actions"];
        for (std::size_t ai = 0; ai < actions.size(); ++ai) {
            std::string aw = mw + ".actions[" + std::to_string(ai) + "]";
            const auto& ja = actions[ai];
            if (!ja.is_object()) return r.Fail(aw, "expected an object"), nullptr;
            std::string aname, aid, type;
            if (!r.Text(ja, "name", aw, aname, true) || !r.Text(ja, "id", aw, aid, false) || !uniqueId(aid, aw) ||
                !r.Text(ja, "type", aw, type, true))
                return nullptr;
            InputActionType t{};
            if (!ParseType(type, t)) return r.Fail(aw + ".type", "names unknown action type " + type), nullptr;
            if (map->FindAction(aname)) return r.Fail(aw + ".name", "repeats the action " + aname), nullptr;
            auto action = std::make_unique<InputAction>(aname, aid, t);
            action->_map = map.get();
            if (!r.Text(ja, "expectedControlType", aw, action->expectedControlType, false) ||
                !r.Text(ja, "processors", aw, action->processors, false) ||
                !r.Text(ja, "interactions", aw, action->interactions, false) ||
                !r.Flag(ja, "initialStateCheck", aw, action->initialStateCheck))
                return nullptr;
            map->_actions.push_back(std::move(action));
        }
        // Bindings come after the actions because each one is tied to its action by name, and that
        // action must already exist in this map.
        if (jm.contains("bindings")) {
            const auto& bindings = jm["bindings"];
            for (std::size_t bi = 0; bi < bindings.size(); ++bi) {
                std::string bw = mw + ".bindings[" + std::to_string(bi) + "]";
                const auto& jb = bindings[bi];
                if (!jb.is_object()) return r.Fail(bw, "expected an object"), nullptr;
                InputBinding b;
                if (!r.Text(jb, "name", bw, b.name, false) || !r.Text(jb, "id", bw, b.id, false) || !uniqueId(b.id, bw) ||
                    !r.Text(jb, "path", bw, b.path, true) || !r.Text(jb, "interactions", bw, b.interactions, false) ||
                    !r.Text(jb, "processors", bw, b.processors, false) || !r.Text(jb, "groups", bw, b.groups, false) ||
                    !r.Text(jb, "action", bw, b.action, true) || !r.Flag(jb, "isComposite", bw, b.isComposite) ||
                    !r.Flag(jb, "isPartOfComposite", bw, b.isPartOfComposite))
                    return nullptr;
                InputAction* target = map->FindAction(b.action);
                if (!target) return r.Fail(bw + ".action", "names no action of map " + name + ": " + b.action), nullptr;
                // Parts belong to the composite before them by position alone. Composite, up, down
                // for one action is accepted; composite, plain binding, up is refused, and so is a
                // part whose action differs from that of the entry before it.
                if (b.isPartOfComposite && (map->_bindings.empty() ||
                                            !(map->_bindings.back().isComposite || map->_bindings.back().isPartOfComposite) ||
                                            map->_bindings.back().action != b.action))
                    return r.Fail(bw, "is a composite part without its composite"), nullptr;
                // The size before the push is the index the binding is about to get: with two
                // stored, the third gets 2. Indices are kept, not pointers, since the vector may
                // move its elements as it grows.
                target->_bindingIndices.push_back(map->_bindings.size());
                map->_bindings.push_back(std::move(b));
            }
        }
        // Check every binding and processor now, so a bad description fails at load.
        for (auto& a : map->_actions) {
            std::string why;
            // Needs the complete binding list, so it runs after the loop above. Enable resolves
            // again later with the mask in force.
            if (!a->Resolve("", why)) return r.Fail(mw, why), nullptr;
        }
        asset->_maps.push_back(std::move(map));
    }
    if (json.contains("controlSchemes")) {
        const auto& schemes = json["controlSchemes"];
        for (std::size_t si = 0; si < schemes.size(); ++si) {
            std::string sw = "controlSchemes[" + std::to_string(si) + "]";
            const auto& js = schemes[si];
            if (!js.is_object()) return r.Fail(sw, "expected an object"), nullptr;
            InputControlScheme s;
            if (!r.Text(js, "name", sw, s.name, true) || !r.Text(js, "bindingGroup", sw, s.bindingGroup, false) ||
                !r.List(js, "devices", sw, false))
                return nullptr;
            // A scheme without its own group uses its name as the group that bindings refer to.
            if (s.bindingGroup.empty()) s.bindingGroup = s.name;
            if (js.contains("devices")) {
                for (std::size_t di = 0; di < js["devices"].size(); ++di) {
                    std::string dw = sw + ".devices[" + std::to_string(di) + "]";
                    const auto& jd = js["devices"][di];
                    if (!jd.is_object()) return r.Fail(dw, "expected an object"), nullptr;
                    InputDeviceRequirement d;
                    if (!r.Text(jd, "devicePath", dw, d.devicePath, true) || !r.Flag(jd, "isOptional", dw, d.isOptional))
                        return nullptr;
                    s.devices.push_back(std::move(d));
                }
            }
            asset->_schemes.push_back(std::move(s));
        }
    }
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::TryLoad(const std::string& file, std::string& error) {
    std::string text;
    if (!Files::ReadAll(file, text, &error)) return nullptr;
    // The file path serves as the source, so parse errors begin with it.
    return TryParse(text, file, error);
}

}  // namespace Engine
