// The hub's input service: decides whether the player uses a keyboard or touch,
// decides again when a device is added or removed, and answers whether the game
// runs on a desktop-class host. Sits on the hub's object for the whole run.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"

namespace Engine { struct InputDevice; enum class InputDeviceChange; }

namespace Tolvarin::Game {

class GameInputSystem : public Engine::Component, public Core::IGameInputSystem {
public:
    // The hub's input service (this or a stand-in), or null while no hub is running.
    static Core::IGameInputSystem* FromHub();

    Engine::Event<>& OnDeviceChangedEvent() override { return _onDeviceChanged; }
    Core::GameInputType InputType() const override { return _inputType; }
    // The game never shows or hides the cursor; mouse capture follows the game state.
    void ShowCursor(bool) override {}
    // None is ignored; any other type is used and announced.
    void DebugInputType(Core::GameInputType inputType) override;
    bool IsPlayGamePC() const override;

    // The same decision as at start.
    Core::GameInputType FindInputType() const;
    // Touch: the cursor stays free; keyboard: captured while hidden.
    void SetCursorState(bool shouldShow);
    void SimulateTouch(Core::GameInputType) {}
    bool IsSimulatedTouch() const { return false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleDeviceChange(const Engine::InputDevice& device, Engine::InputDeviceChange change);

    Engine::Event<> _onDeviceChanged;
    Core::GameInputType _inputType = Core::GameInputType::None;
    Engine::Subscription _deviceChange;
};

}  // namespace Tolvarin::Game
