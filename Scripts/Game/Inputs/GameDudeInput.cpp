/*
 * Turns raw action callbacks and polled values into what the player's character reads each frame.
 * Two switches, the router's and the respawn or sleep hold-off, meet in Apply, which subscribes or
 * drops the action callbacks and shows or hides the touch controls. The callbacks keep the hold
 * flag, which ReadInput corrects once per frame and which Attack and IsHand combine with the
 * action's own state.
 */
#include "Scripts/Game/Inputs/GameDudeInput.h"

#include <cstring>

#include "Engine/Core/Log.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"

namespace Tolvarin::Game {

using Engine::InputActionContext;

GameDudeInput::GameDudeInput(Player::Inputs::PlayerInputActions& actions, GameInputScreen* screen,
                             Core::GameInputType inputType, std::function<float()> sensitivity)
    : _actions(actions.Dude()), _altActions(actions.AltDude()), _sensitivity(std::move(sensitivity)), _screen(screen) {
    // An empty function would throw when Look calls it, so a missing sensitivity becomes a
    // constant 1.
    if (!_sensitivity) _sensitivity = [] { return 1.0f; };
    UseInputType(inputType);
}

GameDudeInput::~GameDudeInput() {
    _handPerformed.Reset();
    _handCanceled.Reset();
    _schemeTogglePerformed.Reset();
    _interactPerformed.Reset();
}

void GameDudeInput::Enable() {
    _heldOff = false;
    Apply();
}

void GameDudeInput::Disable() {
    _heldOff = true;
    Apply();
}

void GameDudeInput::SetRouterEnabled(bool on) {
    _routerOn = on;
    Apply();
}

// Turns the input on only when both switches agree. Enable during an open screen clears the
// hold-off, but the router is still off, so nothing starts until Gameplay returns.
void GameDudeInput::Apply() {
    bool on = _routerOn && !_heldOff;
    // Without a real change nothing is subscribed, shown or hidden again.
    if (on == _enabled) return;
    _enabled = on;
    if (on) {
        _actions.Enable();
        // The action also performs on a tap; only the Hold interaction sets the flag.
        _handPerformed = _actions.Hand().performed.Subscribe([this](const InputActionContext& ctx) {
            if (std::strcmp(ctx.interaction, "Hold") == 0) _isHandHold = true;
        });
        _handCanceled = _actions.Hand().canceled.Subscribe([this](const InputActionContext&) { _isHandHold = false; });
        _schemeTogglePerformed = _actions.SchemeToggle().performed.Subscribe([this](const InputActionContext&) {
            Engine::Log::Info("Toggle Input performed");
            _onSchemeToggle.Invoke();
        });
        _interactPerformed = _actions.Interact().performed.Subscribe([this](const InputActionContext&) { _onInteract.Invoke(); });
        if (_screen) _screen->View(true);
    } else {
        _actions.Disable();
        _handPerformed.Reset();
        _handCanceled.Reset();
        _schemeTogglePerformed.Reset();
        _interactPerformed.Reset();
        // The canceled callback is gone by now, so a hold in progress has to be ended here.
        _isHandHold = false;
        if (_screen) _screen->View(false);
    }
}

void GameDudeInput::RefreshFlyScheme(bool isFlying, bool canFly) {
    if (isFlying) _altActions.Enable();
    else _altActions.Disable();
    if (_screen) _screen->ToggleFlyScheme(isFlying, canFly);
}

void GameDudeInput::RefreshSwimScheme(bool isInWater, bool isBelowWater) {
    if (isInWater) _altActions.Enable();
    else _altActions.Disable();
    if (_screen) _screen->ToggleSwimScheme(isInWater, isBelowWater);
}

glm::vec2 GameDudeInput::GetMoveInput() const { return _actions.Move().ReadVector2(); }

bool GameDudeInput::Jump() const { return _actions.Jump().triggered(); }

// True on each frame of a hold, but for a tap only on the frame it is performed.
bool GameDudeInput::Attack() const { return _isHandHold || _actions.Hand().WasPerformedThisFrame(); }

glm::vec2 GameDudeInput::Look() const {
    glm::vec2 delta{0.0f};
    // A look zone that reports a value wins over the Look action. Sensitivity scales either one:
    // (4, -2) at 0.5 gives (2, -1).
    if (!_screen || !_screen->TryGetLookZoneValue(delta)) delta = _actions.Look().ReadVector2();
    return delta * _sensitivity();
}

// A hold performs the action too, so the flag keeps it from counting as a tap.
bool GameDudeInput::IsHand() const { return !_isHandHold && _actions.Hand().WasPerformedThisFrame(); }

void GameDudeInput::UseInputType(Core::GameInputType type) {
    if (_screen) _screen->Use(type);
}

void GameDudeInput::ReadInput() {
    // Ends a hold whose action has stopped even if no canceled callback arrived.
    if (_isHandHold && !_actions.Hand().IsInProgress()) _isHandHold = false;
    if (_altActions.enabled()) {
        _ascentInput = _altActions.AscentFly().IsPressed();
        _descentInput = _altActions.DescentFly().IsPressed();
    }
}

}  // namespace Tolvarin::Game
