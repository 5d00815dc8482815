// The player's input source over the Dude and AltDude maps: tells a hand tap from
// a hand hold, scales look input by the look sensitivity, and switches the
// alternative map for flying and swimming.
//
// The input is on only while the router has it on (Gameplay) and no respawn or
// sleep sequence holds it off, so a fade-out never turns it on behind an open screen.
#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"
#include "Scripts/Player/Inputs/IDudeInput.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

namespace Tolvarin::Game {

class GameInputScreen;

class GameDudeInput final : public Core::Players::IDudeInput {
public:
    // sensitivity: the look sensitivity of the game settings.
    GameDudeInput(Player::Inputs::PlayerInputActions& actions, GameInputScreen* screen, Core::GameInputType inputType,
                  std::function<float()> sensitivity);
    ~GameDudeInput() override;
    GameDudeInput(const GameDudeInput&) = delete;
    GameDudeInput& operator=(const GameDudeInput&) = delete;

    Engine::Event<>& OnInteractEvent() override { return _onInteract; }
    Engine::Event<>& OnSchemeToogleEvent() override { return _onSchemeToggle; }
    // False while the input is off, whatever was read before.
    bool AscentInput() const override { return _enabled && _ascentInput; }
    bool DescentInput() const override { return _enabled && _descentInput; }
    void Enable() override;
    void Disable() override;
    void RefreshFlyScheme(bool isFlying, bool canFly) override;
    void RefreshSwimScheme(bool isInWater, bool isBelowWater) override;
    glm::vec2 GetMoveInput() const override;
    bool Jump() const override;
    bool Attack() const override;
    glm::vec2 Look() const override;
    bool IsHand() const override;
    bool IsHandHold() const override { return _isHandHold; }

    // The router's switch: on in Gameplay, off in UI and Pause.
    void SetRouterEnabled(bool on);
    bool enabled() const { return _enabled; }
    void UseInputType(Core::GameInputType type);
    // Once per frame: the hold flag and the ascent and descent states.
    void ReadInput();

private:
    void Apply();

    Engine::Event<> _onInteract;
    Engine::Event<> _onSchemeToggle;
    bool _ascentInput = false;
    bool _descentInput = false;
    Player::Inputs::DudeActions _actions;
    Player::Inputs::AltDudeActions _altActions;
    bool _isHandHold = false;
    std::function<float()> _sensitivity;
    GameInputScreen* _screen;

    bool _routerOn = false;
    bool _heldOff = false;
    bool _enabled = false;
    Engine::Subscription _handPerformed, _handCanceled, _schemeTogglePerformed, _interactPerformed;
};

}  // namespace Tolvarin::Game
