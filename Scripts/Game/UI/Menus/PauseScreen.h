// The pause menu of the world scenes: shown while the router is paused (Esc), with
// resume, one quick save per pause, the settings, back to the main menu (saving
// first) and quitting the game once the save has been written.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Tolvarin::Game::Modes { class IGameController; }

namespace Tolvarin::Game::UI {

class SettingsScreen;

class PauseScreen : public Engine::Component {
public:
    // Longest wait for the save before quitting anyway.
    static constexpr float ExitSaveTimeLimit = 10.0f;
    static constexpr float ExitFadeDuration = 0.9f;

    Engine::CanvasGroup* _content = nullptr;
    Engine::Button* _resumeButton = nullptr;
    Engine::Button* _quickSaveButton = nullptr;
    Engine::Button* _settingsButton = nullptr;
    Engine::Button* _mainMenuButton = nullptr;
    Engine::Button* _exitButton = nullptr;
    SettingsScreen* _settingsScreen = nullptr;

    void Init(Modes::IGameController& game);
    void QuickSave();
    void GoToMainMenu();
    void HandlePauseInputEvent(bool isPaused);
    void HandleExitButtonClick();

    bool IsShown() const;
    bool IsExiting() const { return _exiting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task Exit();
    void Resume();

    Modes::IGameController* _game = nullptr;
    bool _exiting = false;
    Engine::Subscription _pause, _resume, _quickSave, _settings, _mainMenu, _exit;
};

}  // namespace Tolvarin::Game::UI
