// Interactions decide when an action starts, performs and cancels from the
// actuation of its controls over time: a hold past a duration, or a press that
// performs on press, on release, or both.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct InputNameAndParameters;

struct InteractionResult {
    bool started = false;
    bool performed = false;
    bool staysPerformed = false;  // performed and in progress until canceled
    bool canceled = false;
};

class InputInteraction {
public:
    enum class State { Waiting, Started, Performed };

    virtual ~InputInteraction() = default;
    virtual const char* Name() const = 0;
    // The actuation of the action's controls changed.
    virtual InteractionResult Process(float magnitude, double time) = 0;
    // Time passed without a change.
    virtual InteractionResult Tick(double /*time*/) { return {}; }

    State state() const { return _state; }
    bool active() const { return _state != State::Waiting; }
    // Back to waiting; while the control is still actuated, a new press is needed.
    void Reset(bool stillActuated) {
        _state = State::Waiting;
        _needsRelease = stillActuated;
    }

    // Builds the interactions of a list such as "Hold(duration=0.3),Press(behavior=1)".
    static bool TryCreateList(const std::string& text, float defaultPressPoint,
                              std::vector<std::unique_ptr<InputInteraction>>& out, std::string& error);

protected:
    // Swallows the actuation left over from before a reset.
    bool Blocked(float magnitude, float releasePoint) {
        if (!_needsRelease) return false;
        if (magnitude < releasePoint) _needsRelease = false;
        return true;
    }
    State _state = State::Waiting;
    bool _needsRelease = false;
};

class HoldInteraction final : public InputInteraction {
public:
    HoldInteraction(float duration, float pressPoint) : _duration(duration), _pressPoint(pressPoint) {}
    const char* Name() const override { return "Hold"; }
    InteractionResult Process(float magnitude, double time) override;
    InteractionResult Tick(double time) override;

private:
    float _duration;
    float _pressPoint;
    double _startTime = 0.0;
};

enum class PressBehavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

class PressInteraction final : public InputInteraction {
public:
    PressInteraction(float pressPoint, PressBehavior behavior) : _pressPoint(pressPoint), _behavior(behavior) {}
    const char* Name() const override { return "Press"; }
    InteractionResult Process(float magnitude, double time) override;

private:
    float _pressPoint;
    PressBehavior _behavior;
};

// A control counts as released below three quarters of its press point.
inline float ReleasePoint(float pressPoint) { return pressPoint * 0.75f; }

}  // namespace Engine
