// The shell of an enemy's behaviour: a kind builds its states and transitions in
// InitStates, then steps the machine once per frame.
#pragma once

#include <string>

#include "Scripts/Core/Utils/StateMachine/IState.h"

namespace Tolvarin::Core::Enemies {

class EnemyStateMachine {
public:
    virtual ~EnemyStateMachine() = default;

    // Builds the states, adds the transitions and sets the initial state.
    virtual void InitStates() = 0;
    // On a change: End on the old state, Begin on the new, its name kept.
    virtual void UpdateState();

    const std::string& CurrentStateName() const { return _currentStateName; }
    Utils::StateMachine::IState* CurrentState() const { return _currentState; }

protected:
    // Makes the state current without Begin (the initial state, a respawn).
    void SetInitialState(Utils::StateMachine::IState* state);

    std::string _currentStateName;
    Utils::StateMachine::IState* _currentState = nullptr;
};

}  // namespace Tolvarin::Core::Enemies
