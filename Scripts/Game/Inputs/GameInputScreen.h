// Holds the two on-screen control sets, keyboard and touch, and keeps the one
// that matches the input type in use. Either set may be missing (desktop builds
// without panels); then the calls do nothing.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"
#include "Scripts/Player/Inputs/IInputUI.h"

namespace Tolvarin::Game {

class GameInputScreen : public Engine::Component {
public:
    // Raised with the set now in use (null when that set is missing).
    Engine::Event<Player::Inputs::IInputUI*> OnInputUIChangedEvent;

    Player::Inputs::IInputUI* _touch = nullptr;
    Player::Inputs::IInputUI* _keyboard = nullptr;

    // Keyboard: the keyboard set; any other type: the touch set.
    void Use(Core::GameInputType type);
    // Shows or hides the touch set's controls.
    void View(bool visible);
    void ToggleFlyScheme(bool isFlying, bool canFly);
    void ToggleSwimScheme(bool isInWater, bool isBelowWater);
    bool TryGetLookZoneValue(glm::vec2& delta) const;
    Player::Inputs::IInputUI* InputUI() const { return _inputUi; }

private:
    Player::Inputs::IInputUI* _inputUi = nullptr;
};

}  // namespace Tolvarin::Game
