/*
 * Sets whether the button reacts and picks the mask colour; canFly is tested first, so flying with
 * canFly false still shows the disabled colour.
 */
#include "Scripts/Player/Inputs/FlyMobileButton.h"

namespace Tolvarin::Player::Inputs {

void FlyMobileButton::UpdateStatus(bool isFlying, bool canFly) {
    if (_flyButton) _flyButton->SetInteractable(canFly);
    if (_flyButtonMask) _flyButtonMask->SetColor(!canFly ? _flyDisabledColor : isFlying ? _flyActiveColor : _flyInactiveColor);
}

}  // namespace Tolvarin::Player::Inputs
