/*
 * Selects one control set by input type and forwards the scheme and look calls to it, while View
 * reaches the touch set whichever one is in use.
 */
#include "Scripts/Game/Inputs/GameInputScreen.h"

namespace Tolvarin::Game {

void GameInputScreen::Use(Core::GameInputType type) {
    bool keyboard = type == Core::GameInputType::Keyboard;
    if (_keyboard) _keyboard->Enable(keyboard);
    if (_touch) _touch->Enable(!keyboard);
    _inputUi = keyboard ? _keyboard : _touch;
    // Raised after the switch, so a listener that asks InputUI sees the new set.
    OnInputUIChangedEvent.Invoke(_inputUi);
}

void GameInputScreen::View(bool visible) {
    if (_touch) _touch->View(visible);
}

void GameInputScreen::ToggleFlyScheme(bool isFlying, bool canFly) {
    if (_inputUi) _inputUi->ToggleFlyScheme(isFlying, canFly);
}

void GameInputScreen::ToggleSwimScheme(bool isInWater, bool isBelowWater) {
    if (_inputUi) _inputUi->ToggleSwimScheme(isInWater, isBelowWater);
}

bool GameInputScreen::TryGetLookZoneValue(glm::vec2& delta) const {
    // Cleared first, so the caller gets a zero delta when no set is in use.
    delta = glm::vec2(0.0f);
    return _inputUi && _inputUi->TryGetLookZoneValue(delta);
}

}  // namespace Tolvarin::Game
