/*
 * Applies the input layer's requests to one set of controls by switching panels and buttons on and
 * off, skipping references that are not set. The fly and swim toggles both write the walk panel,
 * so whichever is called last decides whether it shows.
 */
#include "Scripts/Player/Inputs/InputUI.h"

#include "Engine/Core/GameObject.h"

namespace Tolvarin::Player::Inputs {

void InputUI::Enable(bool enabled) { gameObject()->SetActive(enabled); }

void InputUI::View(bool visible) {
    if (_canvas) _canvas->SetEnabled(visible);
}

void InputUI::ToggleFlyScheme(bool isFlying, bool canFly) {
    if (_walkSchemeButtonsPanel) _walkSchemeButtonsPanel->SetActive(!isFlying);
    if (_flySchemeButtonsPanel) _flySchemeButtonsPanel->SetActive(isFlying);
    if (_flyButton) _flyButton->UpdateStatus(isFlying, canFly);
}

void InputUI::ToggleSwimScheme(bool isSwimming, bool isBelowWater) {
    // Swimming at the surface keeps the walk buttons beside the swim panel; going below water
    // hides them and shows the swim-up button.
    if (_walkSchemeButtonsPanel) _walkSchemeButtonsPanel->SetActive(!isBelowWater);
    if (_swimSchemeButtonsPanel) {
        _swimSchemeButtonsPanel->SetActive(isSwimming);
        if (_swimUpButton) _swimUpButton->SetActive(isBelowWater);
    }
}

bool InputUI::TryGetLookZoneValue(glm::vec2& delta) const {
    if (!_lookTouchzone) {
        delta = glm::vec2(0.0f);
        return false;
    }
    delta = _lookTouchzone->Delta;
    return true;
}

}  // namespace Tolvarin::Player::Inputs
