/*
 * Steps the current state and switches when its Update returns another one; null or the same state
 * means stay. End runs on the old state before Begin on the new, whose own Update waits for the
 * next call.
 */
#include "Scripts/Core/Enemies/EnemyStateMachine.h"

namespace Tolvarin::Core::Enemies {

void EnemyStateMachine::UpdateState() {
    if (!_currentState) return;
    Utils::StateMachine::IState* next = _currentState->Update();
    if (!next || next == _currentState) return;
    _currentState->End();
    _currentState = next;
    _currentState->Begin();
    _currentStateName = _currentState->Name();
}

void EnemyStateMachine::SetInitialState(Utils::StateMachine::IState* state) {
    _currentState = state;
    _currentStateName = state ? state->Name() : std::string();
}

}  // namespace Tolvarin::Core::Enemies
