/*
 * Turns control values into the phases and callbacks of one input action. Resolve first builds the
 * list of controls and interactions from the map's bindings. Evaluate then reads them through
 * ReadControls, updates the value and press state, and hands over to ProcessDefault, or to each
 * interaction through Apply when there are any; Tick feeds Apply from time alone. All of these
 * share _phase and _value, and Fire passes them on to handlers. A handler may disable the action,
 * so enabled() is checked again before work goes on after an event.
 */
#include "Engine/Input/InputAction.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputControlPath.h"
#include "Engine/Input/InputSystem.h"

namespace Engine {

const char* InputActionPhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Disabled: return "Disabled";
        case InputActionPhase::Waiting: return "Waiting";
        case InputActionPhase::Started: return "Started";
        case InputActionPhase::Performed: return "Performed";
        case InputActionPhase::Canceled: return "Canceled";
    }
    return "?";
}

// Compares whole names between semicolons: "Pad;Keys" contains "Keys" but not "Key".
bool InputBinding::InGroup(const std::string& group) const {
    std::size_t start = 0;
    for (;;) {
        auto end = groups.find(';', start);
        if (groups.substr(start, end == std::string::npos ? std::string::npos : end - start) == group) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// Looks at x alone and ignores its sign, so a negative axis value can count as pressed too.
bool InputActionContext::ReadButton() const { return std::fabs(value.x) >= InputAction::DefaultPressPoint; }

InputAction::InputAction(std::string name, std::string id, InputActionType type)
    : _name(std::move(name)), _id(std::move(id)), _type(type) {}

InputAction::~InputAction() {
    // Only an enabled action unregisters, so that the input system is not left with a pointer to a
    // destroyed one.
    if (enabled()) InputSystem::Get().Unregister(this);
}

// The pointers refer to the map's own bindings, so they hold only while that list is unchanged.
// Without a map the result is empty.
std::vector<const InputBinding*> InputAction::bindings() const {
    std::vector<const InputBinding*> out;
    if (!_map) return out;
    for (auto i : _bindingIndices) out.push_back(&_map->bindings()[i]);
    return out;
}

namespace {

// Gives the slot that ReadControls uses in its axes array, ignoring case; -1 means the name is no
// direction.
int PartAxis(const std::string& name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "up") return 0;
    if (n == "down") return 1;
    if (n == "left") return 2;
    if (n == "right") return 3;
    return -1;
}

}  // namespace

// Rebuilds the resolved bindings, keeping those in the mask's group, or all of them when the mask
// is empty. The action must belong to a map. It stops at the first error, and bindings resolved
// before that stay in the list.
bool InputAction::Resolve(const std::string& mask, std::string& error) {
    _resolved.clear();
    _interactions.clear();
    auto where = [&](const InputBinding& b) { return "action " + _name + ", binding '" + b.path + "': "; };
    if (!InputProcessor::TryCreateList(processors, _processors, error) ||
        !InputInteraction::TryCreateList(interactions, DefaultPressPoint, _interactions, error)) {
        error = "action " + _name + ": " + error;
        return false;
    }
    auto included = [&](const InputBinding& b) { return mask.empty() || b.InGroup(mask); };
    const auto& all = _map->bindings();
    for (std::size_t k = 0; k < _bindingIndices.size(); ++k) {
        const InputBinding& b = all[_bindingIndices[k]];
        if (b.isPartOfComposite) continue;  // read with their composite
        ResolvedBinding rb;
        if (!InputProcessor::TryCreateList(b.processors, rb.processors, error) ||
            !InputInteraction::TryCreateList(b.interactions, DefaultPressPoint, _interactions, error)) {
            error = where(b) + error;
            return false;
        }
        if (b.isComposite) {
            std::vector<InputNameAndParameters> head;
            if (!InputNameAndParameters::TryParseList(b.path, head, error) || head.size() != 1 || head[0].name != "2DVector") {
                if (error.empty() || head.size() == 1) error = "unknown composite";
                error = where(b) + error;
                return false;
            }
            float mode = 0;
            if (!head[0].TryGetFloat("mode", 0.0f, mode, error) || mode < 0 || mode > 2) {
                error = where(b) + (error.empty() ? "mode must be 0, 1 or 2" : error);
                return false;
            }
            rb.composite = true;
            rb.mode = static_cast<int>(mode);
            // The parts of a composite are the bindings directly after it; the first one that is
            // not a part ends the run.
            for (std::size_t p = k + 1; p < _bindingIndices.size() && all[_bindingIndices[p]].isPartOfComposite; ++p) {
                const InputBinding& part = all[_bindingIndices[p]];
                int axis = PartAxis(part.name);
                InputControlPath path;
                if (axis < 0 || !InputControlPath::TryParse(part.path, path)) {
                    error = where(part) + "not a 2D vector part (up, down, left, right) with a control path";
                    return false;
                }
                // The mask is applied after the part has been checked, so a bad path is an error
                // under any mask. It filters the parts one by one, not the composite itself.
                if (included(part)) rb.parts.push_back({axis, path.Key()});
            }
            // A composite whose parts were all masked out is dropped.
            if (!rb.parts.empty()) _resolved.push_back(std::move(rb));
            continue;
        }
        InputControlPath path;
        if (!InputControlPath::TryParse(b.path, path)) {
            error = where(b) + "not a control path";
            return false;
        }
        if (!included(b)) continue;
        rb.control = path.Key();
        _resolved.push_back(std::move(rb));
    }
    return true;
}

// The binding with the largest magnitude after its own processors wins, and on a tie the earlier
// one stays: a stick at 0.4 loses to a key at 1. The action's processors then run once, on the
// winner.
glm::vec2 InputAction::ReadControls(const InputSystem& system) const {
    glm::vec2 best{0.0f};
    float bestMagnitude = -1.0f;
    for (auto& rb : _resolved) {
        glm::vec2 v{0.0f};
        if (rb.composite) {
            float axes[4] = {0, 0, 0, 0};
            // Several controls on one direction do not add up; the strongest counts.
            for (auto& part : rb.parts) axes[part.axis] = std::max(axes[part.axis], system.ReadControl(part.control));
            // Mode 2 keeps analog strengths; the others reduce each direction to 0 or 1.
            if (rb.mode != 2) {
                for (float& a : axes) a = a >= DefaultPressPoint ? 1.0f : 0.0f;
            }
            // Opposite directions cancel out. Up and right held together give (1, 1) in mode 1,
            // and about (0.71, 0.71) in mode 0, which keeps diagonals at length 1.
            v = {axes[3] - axes[2], axes[0] - axes[1]};
            if (rb.mode == 0 && glm::length(v) > 0.0f) v = glm::normalize(v);
        } else {
            v = system.ReadVector2(rb.control);
        }
        v = ApplyProcessors(rb.processors, v);
        float m = glm::length(v);
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = v;
        }
    }
    return ApplyProcessors(_processors, best);
}

void InputAction::Enable(const InputSystem& system, double time) {
    _phase = InputActionPhase::Waiting;
    for (auto& i : _interactions) i->Reset(false);
    _value = ReadControls(system);
    _magnitude = glm::length(_value);
    _pressed = false;
    _waitForRelease = false;
    if (initialStateCheck) {
        // Starting from zero with a forced evaluation makes a control that is already held act as
        // a new press.
        _value = glm::vec2(0.0f);
        _magnitude = 0.0f;
        Evaluate(system, time, true);
    } else {
        // A control held while the map was off counts only from its next press.
        _waitForRelease = _magnitude > 0.0f;
    }
}

void InputAction::Disable(double time) {
    // Fired before the value is cleared, so handlers still receive the last one.
    if (IsInProgress()) Fire(canceled, InputActionPhase::Canceled, time);
    _phase = InputActionPhase::Disabled;
    _value = glm::vec2(0.0f);
    _magnitude = 0.0f;
    _pressed = _waitForRelease = false;
    BeginFrame();  // a switched-off action reports nothing, this frame included
    for (auto& i : _interactions) i->Reset(false);
}

void InputAction::Fire(const Event<const InputActionContext&>& event, InputActionPhase phase, double time,
                       const char* interaction) {
    InputActionContext ctx{this, phase, _value, time, interaction};
    event.Invoke(ctx);
}

// Tells Apply whether another interaction is still under way, in which case one giving up does not
// cancel the action.
bool InputAction::AnyOtherActive(std::size_t except) const {
    for (std::size_t i = 0; i < _interactions.size(); ++i) {
        if (i != except && _interactions[i]->active()) return true;
    }
    return false;
}

void InputAction::Evaluate(const InputSystem& system, double time, bool force) {
    if (!enabled()) return;
    glm::vec2 v = ReadControls(system);
    // A steady value does nothing here; interactions that depend on time move on through Tick
    // instead.
    if (!force && v == _value) return;
    _value = v;
    _magnitude = glm::length(v);
    if (_waitForRelease) {
        // While waiting for release, the value is still stored, but no press or event follows
        // until it is back at exactly zero.
        if (_magnitude > 0.0f) return;
        _waitForRelease = false;
    }
    // The threshold depends on the current state: a held press is measured against ReleasePoint, a
    // new one against DefaultPressPoint.
    bool pressed = _pressed ? _magnitude >= ReleasePoint(DefaultPressPoint) : _magnitude >= DefaultPressPoint;
    if (pressed != _pressed) {
        _pressed = pressed;
        (pressed ? _pressedThisFrame : _releasedThisFrame) = true;
    }
    if (_interactions.empty()) {
        ProcessDefault(time);
        return;
    }
    // A handler called from Apply may disable the action, so the loop condition checks for that
    // each time round.
    for (std::size_t i = 0; i < _interactions.size() && enabled(); ++i) Apply(i, _interactions[i]->Process(_magnitude, time), time);
}

void InputAction::Tick(double time) {
    for (std::size_t i = 0; i < _interactions.size() && enabled(); ++i) Apply(i, _interactions[i]->Tick(time), time);
}

// Handles started, performed and canceled in that order, so one result that carries several of
// them fires them in sequence.
void InputAction::Apply(std::size_t index, const InteractionResult& r, double time) {
    const char* name = _interactions[index]->Name();
    // Only the first interaction to start is reported; another one starting later finds the phase
    // already past Waiting.
    if (r.started && _phase == InputActionPhase::Waiting) {
        _phase = InputActionPhase::Started;
        Fire(started, InputActionPhase::Started, time, name);
    }
    if (r.performed && enabled()) {
        // The first interaction to perform wins the press: the others wait for a
        // new one, so a completed hold does not also end as a tap on release.
        for (std::size_t i = 0; i < _interactions.size(); ++i) {
            if (i != index) _interactions[i]->Reset(_magnitude >= ReleasePoint(DefaultPressPoint));
        }
        _phase = InputActionPhase::Performed;
        _performedThisFrame = true;
        Fire(performed, InputActionPhase::Performed, time, name);
        // The phase is compared again because the handler may have changed it.
        if (!r.staysPerformed && enabled() && _phase == InputActionPhase::Performed) _phase = InputActionPhase::Waiting;
    }
    // With a tap and a hold on one action, a tap that times out fires nothing while the hold is
    // active. After a perform that went back to Waiting, there is nothing left to cancel.
    if (r.canceled && enabled() && !AnyOtherActive(index) && _phase != InputActionPhase::Waiting) {
        _phase = InputActionPhase::Waiting;
        Fire(canceled, InputActionPhase::Canceled, time, name);
    }
}

// Fires started only when coming from Waiting; later calls report performed alone. If the started
// handler disables the action, performed is not fired.
void InputAction::StartAndPerform(double time) {
    if (_phase == InputActionPhase::Waiting) {
        _phase = InputActionPhase::Started;
        Fire(started, InputActionPhase::Started, time);
        if (!enabled()) return;
    }
    _phase = InputActionPhase::Performed;
    _performedThisFrame = true;
    Fire(performed, InputActionPhase::Performed, time);
}

// The behaviour of an action without interactions. Evaluate calls it when the value changed or
// when forced, so each call stands for one new reading.
void InputAction::ProcessDefault(double time) {
    switch (_type) {
        case InputActionType::Button:
            // Performs once per press: changes in strength while held match neither branch.
            if (_phase == InputActionPhase::Waiting && _pressed) {
                StartAndPerform(time);
            } else if (_phase != InputActionPhase::Waiting && !_pressed) {
                _phase = InputActionPhase::Waiting;
                Fire(canceled, InputActionPhase::Canceled, time);
            }
            break;
        case InputActionType::Value:
            // Performs on each change away from zero: readings 0.3, 0.8, 0 give started and
            // performed, then performed, then canceled. The press point plays no part.
            if (_magnitude > 0.0f) {
                StartAndPerform(time);
            } else if (_phase != InputActionPhase::Waiting) {
                _phase = InputActionPhase::Waiting;
                Fire(canceled, InputActionPhase::Canceled, time);
            }
            break;
        case InputActionType::PassThrough:
            // Reports each reading as performed, a return to zero included, with no started or
            // canceled; the phase only mirrors whether the value is above zero.
            _phase = _magnitude > 0.0f ? InputActionPhase::Performed : InputActionPhase::Waiting;
            _performedThisFrame = true;
            Fire(performed, InputActionPhase::Performed, time);
            break;
    }
}

}  // namespace Engine
