// Base of the states: transitions are checked in the order they were added and
// the first whose condition holds wins; later conditions are not evaluated.
#pragma once

#include <utility>
#include <vector>

#include "Scripts/Core/Utils/StateMachine/IState.h"

namespace Tolvarin::Core::Utils::StateMachine {

class StateBase : public IState {
public:
    const std::string& Name() const override { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    bool AddTransition(IState* transitionTo, std::function<bool()> condition) override;
    void RemoveTransition(IState* transition) override;
    virtual IState* FindNextState();
    IState* Update() override { return FindNextState(); }

protected:
    std::string _name;
    std::vector<std::pair<IState*, std::function<bool()>>> _transitions;
};

}  // namespace Tolvarin::Core::Utils::StateMachine
