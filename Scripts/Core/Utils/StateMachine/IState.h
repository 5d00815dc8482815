// A state of a state machine (enemy behaviours): it knows its outgoing
// transitions and, each frame, names the state to be current next.
#pragma once

#include <functional>
#include <string>

namespace Tolvarin::Core::Utils::StateMachine {

class IState {
public:
    virtual ~IState() = default;
    virtual const std::string& Name() const = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    // The state to be current after this frame (itself to stay).
    virtual IState* Update() = 0;
    // False, with an error logged, when the target already has a transition.
    virtual bool AddTransition(IState* transition, std::function<bool()> condition) = 0;
    virtual void RemoveTransition(IState* transition) = 0;
};

// The owner's step: asks the current state for the next one; on a change ends the
// old and begins the new, which first updates in the following frame.
inline IState* StepState(IState* current) {
    if (!current) return nullptr;
    IState* next = current->Update();
    if (!next || next == current) return current;
    current->End();
    next->Begin();
    return next;
}

}  // namespace Tolvarin::Core::Utils::StateMachine
