// One input action: a name, a type, its bindings to controls and the phases it
// goes through (waiting, started, performed, canceled), with callbacks for each
// and per-frame queries. Actions belong to an InputActionMap and only change
// while their map is enabled; the input system steps them once per frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Input/InputInteractions.h"
#include "Engine/Input/InputProcessors.h"

namespace Engine {

class InputAction;
class InputActionMap;
class InputSystem;

// Value: follows the most actuated control. Button: performs once per press.
// PassThrough: performs on every change of any control.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

const char* InputActionPhaseName(InputActionPhase phase);

struct InputBinding {
    std::string name;  // composite part name ("up") or composite name ("WASD")
    std::string id;
    std::string path;  // a control path, or for a composite "2DVector(mode=1)"
    std::string interactions;
    std::string processors;
    std::string groups;  // control scheme names separated by ';'
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Whether the scheme group is one of the binding's groups.
    bool InGroup(const std::string& group) const;
};

struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    glm::vec2 value{0.0f};
    double time = 0.0;
    // The interaction that drove this phase ("Hold", "Press"), or empty.
    const char* interaction = "";

    float ReadFloat() const { return value.x; }
    glm::vec2 ReadVector2() const { return value; }
    bool ReadButton() const;
};

class InputAction {
public:
    InputAction(std::string name, std::string id, InputActionType type);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    InputActionType type() const { return _type; }
    InputActionMap* actionMap() const { return _map; }
    // The bindings of this action, in the map's order (composite parts included).
    std::vector<const InputBinding*> bindings() const;

    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = false;

    Event<const InputActionContext&> started;
    Event<const InputActionContext&> performed;
    Event<const InputActionContext&> canceled;

    bool enabled() const { return _phase != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return _phase; }

    float ReadFloat() const { return _value.x; }
    glm::vec2 ReadVector2() const { return _value; }
    // Performed during the latest input update ("triggered").
    bool WasPerformedThisFrame() const { return _performedThisFrame; }
    bool triggered() const { return _performedThisFrame; }
    bool WasPressedThisFrame() const { return _pressedThisFrame; }
    bool WasReleasedThisFrame() const { return _releasedThisFrame; }
    // Started or performed, and not yet canceled.
    bool IsInProgress() const { return _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed; }
    // Actuated past the press point.
    bool IsPressed() const { return _pressed; }

    // Press point of buttons and of interactions that do not set their own.
    static constexpr float DefaultPressPoint = 0.5f;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class InputSystem;

    struct CompositePart {
        int axis = 0;  // 0 up, 1 down, 2 left, 3 right
        std::string control;
    };
    struct ResolvedBinding {
        std::string control;  // empty for a composite
        bool composite = false;
        int mode = 0;  // 2D vector: 0 normalised, 1 digital, 2 analog
        std::vector<CompositePart> parts;
        std::vector<InputProcessor> processors;
    };

    // Built when the map is enabled; false with error on a bad binding.
    bool Resolve(const std::string& bindingMask, std::string& error);
    void Enable(const InputSystem& system, double time);
    void Disable(double time);
    void BeginFrame() { _performedThisFrame = _pressedThisFrame = _releasedThisFrame = false; }
    glm::vec2 ReadControls(const InputSystem& system) const;
    // Re-reads the controls; acts only when the value changed (or when forced).
    void Evaluate(const InputSystem& system, double time, bool force);
    void Tick(double time);
    void Apply(std::size_t interaction, const InteractionResult& r, double time);
    void ProcessDefault(double time);
    void StartAndPerform(double time);
    void Fire(const Event<const InputActionContext&>& event, InputActionPhase phase, double time, const char* interaction = "");
    bool AnyOtherActive(std::size_t except) const;

    std::string _name;
    std::string _id;
    InputActionType _type;
    InputActionMap* _map = nullptr;
    std::vector<std::size_t> _bindingIndices;  // into the map's bindings

    std::vector<ResolvedBinding> _resolved;
    std::vector<InputProcessor> _processors;
    std::vector<std::unique_ptr<InputInteraction>> _interactions;

    InputActionPhase _phase = InputActionPhase::Disabled;
    glm::vec2 _value{0.0f};
    float _magnitude = 0.0f;
    bool _pressed = false;
    bool _waitForRelease = false;
    bool _performedThisFrame = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
};

}  // namespace Engine
