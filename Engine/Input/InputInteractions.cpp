/*
 * Turns the actuation of a control over time into started, performed and canceled signals, and
 * builds these interactions from a text list. Process reacts to a changed magnitude and Tick to
 * time passing; both drive the state inherited from the base class. A press begins at the press
 * point but ends only below the lower release point, so with a press point of 0.5 a value wobbling
 * between 0.375 and 0.5 changes nothing.
 */
#include "Engine/Input/InputInteractions.h"

#include "Engine/Input/InputProcessors.h"

namespace Engine {
namespace {
// Frame times are sums of floats; a hold of 0.3 s at 60 fps must complete on frame 18.
constexpr double TimeEpsilon = 1e-4;
}  // namespace

InteractionResult HoldInteraction::Process(float magnitude, double time) {
    InteractionResult r;
    // The call that sees the release only lifts the block and still returns an empty result, so a
    // new press can start at the next call at the earliest.
    if (Blocked(magnitude, ReleasePoint(_pressPoint))) return r;
    switch (_state) {
        case State::Waiting:
            if (magnitude >= _pressPoint) {
                _state = State::Started;
                _startTime = time;
                r.started = true;
                // A hold without duration completes within the press itself, so one result carries
                // both started and performed.
                if (_duration <= 0.0f) {
                    _state = State::Performed;
                    r.performed = r.staysPerformed = true;
                }
            }
            break;
        case State::Started:
        case State::Performed:
            if (magnitude < ReleasePoint(_pressPoint)) {
                _state = State::Waiting;
                r.canceled = true;
            }
            break;
    }
    return r;
}

InteractionResult HoldInteraction::Tick(double time) {
    InteractionResult r;
    // The float 0.3 is slightly above 0.3 as a double, so without the tolerance a clock reading
    // exactly 0.3 s after the start would fall short.
    if (_state == State::Started && time - _startTime + TimeEpsilon >= _duration) {
        _state = State::Performed;
        r.performed = r.staysPerformed = true;
    }
    return r;
}

InteractionResult PressInteraction::Process(float magnitude, double) {
    InteractionResult r;
    if (Blocked(magnitude, ReleasePoint(_pressPoint))) return r;
    if (_state == State::Waiting) {
        if (magnitude < _pressPoint) return r;
        r.started = true;
        if (_behavior == PressBehavior::ReleaseOnly) {
            _state = State::Started;
        } else {
            _state = State::Performed;
            r.performed = r.staysPerformed = true;
        }
    } else if (magnitude < ReleasePoint(_pressPoint)) {
        _state = State::Waiting;
        // PressOnly already performed on the press, so its release just ends it. The other two
        // behaviors perform here, without staysPerformed, because the state is back at waiting.
        if (_behavior == PressBehavior::PressOnly) r.canceled = true;
        else r.performed = true;
    }
    return r;
}

bool InputInteraction::TryCreateList(const std::string& text, float defaultPressPoint,
                                     std::vector<std::unique_ptr<InputInteraction>>& out, std::string& error) {
    std::vector<InputNameAndParameters> list;
    if (!InputNameAndParameters::TryParseList(text, list, error)) return false;
    for (auto& item : list) {
        float pressPoint = 0, value = 0;
        if (!item.TryGetFloat("pressPoint", defaultPressPoint, pressPoint, error)) return false;
        if (pressPoint <= 0.0f || pressPoint > 1.0f) {
            error = item.name + ": pressPoint must lie in (0, 1]";
            return false;
        }
        if (item.name == "Hold") {
            if (!item.TryGetFloat("duration", 0.4f, value, error)) return false;
            if (value < 0.0f) {
                error = "Hold: duration must not be negative";
                return false;
            }
            out.push_back(std::make_unique<HoldInteraction>(value, pressPoint));
        } else if (item.name == "Press") {
            if (!item.TryGetFloat("behavior", 0.0f, value, error)) return false;
            int b = static_cast<int>(value);
            // The cast drops any fraction, so 1.5 becomes 1 and is caught by comparing it with the
            // original value.
            if (b < 0 || b > 2 || static_cast<float>(b) != value) {
                error = "Press: behavior must be 0, 1 or 2";
                return false;
            }
            out.push_back(std::make_unique<PressInteraction>(pressPoint, static_cast<PressBehavior>(b)));
        } else {
            error = "unknown interaction " + item.name;
            return false;
        }
    }
    return true;
}

}  // namespace Engine
