// One complete set of on-screen controls (keyboard hints or touch controls): shown
// or hidden as a whole, its walk, fly and swim buttons switched with the player's
// motion, and the look zone's delta for the input layer.
#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Player/Inputs/FlyMobileButton.h"
#include "Scripts/Player/Inputs/IInputUI.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualTouchZone.h"

namespace Tolvarin::Player::Inputs {

class InputUI : public Engine::Component, public IInputUI {
public:
    Engine::Canvas* _canvas = nullptr;
    Virtual::UIVirtualTouchZone* _lookTouchzone = nullptr;  // may be absent
    Engine::GameObject* _walkSchemeButtonsPanel = nullptr;
    Engine::RectTransform* _hand = nullptr;
    Engine::GameObject* _swimSchemeButtonsPanel = nullptr;  // may be absent
    Engine::GameObject* _swimUpButton = nullptr;
    Engine::GameObject* _flySchemeButtonsPanel = nullptr;
    FlyMobileButton* _flyButton = nullptr;

    // For the tutorial's gesture hints.
    Engine::RectTransform* Hand() const { return _hand; }
    Engine::RectTransform* FlyToggle() const { return _flyButton ? _flyButton->RectTransform() : nullptr; }

    void Enable(bool enabled) override;
    void View(bool visible) override;
    void ToggleFlyScheme(bool isFlying, bool canFly) override;
    void ToggleSwimScheme(bool isSwimming, bool isBelowWater) override;
    bool TryGetLookZoneValue(glm::vec2& delta) const override;
};

}  // namespace Tolvarin::Player::Inputs
