// The game-state router of a world scene: owns the player's action maps, decides
// who gets the input (the player in Gameplay, a screen in UI, the pause menu in
// Pause), turns the UI keys into event-channel notifications, stops time while
// paused, and tells the screens when the UI closes. On the desktop the mouse is
// captured exactly while the player has the input and the window has focus.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Game/Inputs/GameState.h"

namespace Tolvarin::Core::Players { class IDudeInputHolder; }
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Player::Inputs { class PlayerInputActions; }

namespace Tolvarin::Game {

class GameDudeInput;
class GameUIInput;

class GameStateSystem : public Engine::Component {
public:
    GameStateSystem();
    ~GameStateSystem() override;

    // Raised with true on pause and false on resume.
    Engine::Event<bool> OnPauseEvent;
    // Raised when the UI state ends.
    Engine::Event<> OnCloseUIEvent;

    // Builds the maps and the player's input and hands it to the avatar; false,
    // with the error logged, when the action maps could not be loaded.
    bool Init(Core::Players::IDudeInputHolder& dude);
    // A screen opened: the player's input goes off; time runs on. From Pause this
    // leaves the pause first, so closing the screen brings back every key.
    void OpenUI();
    // Time scale 1, back to Gameplay, OnCloseUIEvent.
    void CloseUI();
    // The same as pausing with the back key.
    void OpenPause();

    GameState State() const { return _state; }
    GameDudeInput* DudeInput() const { return _dudeInput.get(); }
    GameUIInput* UIInput() const { return _uiInput.get(); }
    Player::Inputs::PlayerInputActions* Actions() const { return _actions.get(); }

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void SetGameState(GameState state);
    void Pause();
    void Resume();
    void HandleBack();
    void HandleInventory();
    void HandleShop();
    void HandleQuestList();
    void HandleQuickSlot(int slot);
    void HandleDeviceChanged();
    void UpdateMouseCapture();

    // The maps first, so they outlive the two inputs that read them.
    std::unique_ptr<Player::Inputs::PlayerInputActions> _actions;
    std::unique_ptr<GameDudeInput> _dudeInput;
    std::unique_ptr<GameUIInput> _uiInput;
    GameState _state = GameState::Gameplay;

    Core::GameEvents::AllGameEventsData* _events = nullptr;
    bool _focused = true;
    Engine::Subscription _back, _inventory, _shop, _quest, _quickSlot, _deviceChanged, _stateReport;
};

}  // namespace Tolvarin::Game
