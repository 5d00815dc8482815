/*
 * Keeps a state's outgoing transitions as target and condition pairs, at most one per target, and
 * picks the next state from them. Targets are held as plain pointers, so a state must outlive the
 * transitions that lead to it.
 */
#include "Scripts/Core/Utils/StateMachine/StateBase.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Utils::StateMachine {

bool StateBase::AddTransition(IState* transitionTo, std::function<bool()> condition) {
    auto same = [&](auto& t) { return t.first == transitionTo; };
    // An empty condition is refused here because FindNextState calls each one unchecked, and
    // calling an empty std::function throws.
    if (!transitionTo || !condition || std::any_of(_transitions.begin(), _transitions.end(), same)) {
        Engine::Log::Error("State " + _name + ": a transition to " + (transitionTo ? transitionTo->Name() : std::string("nothing")) +
                           (transitionTo && condition ? " already exists" : " needs a target and a condition"));
        return false;
    }
    _transitions.emplace_back(transitionTo, std::move(condition));
    return true;
}

void StateBase::RemoveTransition(IState* transition) {
    std::erase_if(_transitions, [&](auto& t) { return t.first == transition; });
}

IState* StateBase::FindNextState() {
    for (auto& [target, condition] : _transitions) {
        if (condition()) return target;
    }
    return this;
}

}  // namespace Tolvarin::Core::Utils::StateMachine
