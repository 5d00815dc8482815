// The main menu of scene 0: fades in; survival (continue only with a survival save,
// a new game over an existing save asks first), the creative slot browser, the
// settings (also on the back key) and quitting. Every scene change goes through the
// main-menu controller; once one is asked for, the menu stays locked.
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace Engine
namespace Tolvarin::Player::Inputs { class PlayerInputActions; }
namespace Tolvarin::Game { class GameUIInput; }
namespace Tolvarin::Game::Menus { class MainMenuController; }
namespace Tolvarin::Game::MainMenu { class CreativeModeMenuUI; }

namespace Tolvarin::Game::UI {

class SettingsScreen;

class MainMenuScreen : public Engine::Component {
public:
    MainMenuScreen();
    ~MainMenuScreen() override;

    Menus::MainMenuController* _menuController = nullptr;
    Engine::CanvasGroup* _menuPanel = nullptr;
    SettingsScreen* _settingsScreen = nullptr;
    MainMenu::CreativeModeMenuUI* _creativeMenuUi = nullptr;
    Engine::Button* _openCreativeMenuButton = nullptr;
    Engine::GameObject* _survivalMenuPanel = nullptr;
    Engine::Button* _survivalMenuButton = nullptr;
    Engine::Button* _survivalCloseButton = nullptr;
    Engine::Button* _continueButton = nullptr;
    Engine::Button* _newGameButton = nullptr;
    // The confirmation (its button and the warning beside it) shows under one object.
    Engine::GameObject* _newGameConfirmPanel = nullptr;
    Engine::Button* _newGameConfirmButton = nullptr;
    Engine::Button* _settingsButton = nullptr;
    Engine::Button* _quitButton = nullptr;
    float _menuFadeInDuration = 0.6f;

    void ShowMenu();
    void HideMenu();
    void EnableMenu(bool enable);

    bool SurvivalSaveExists() const { return _survivalSaveExists; }
    // What the player sees: "main", "survival", "confirm", "creative", "world",
    // "newWorld", "settings" or "leaving".
    std::string ShownScreen() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task FadeIn();
    void OpenSurvival();
    void StartNewGame();
    void Continue();
    void OnBackInput();

    bool _survivalSaveExists = false;
    std::unique_ptr<Player::Inputs::PlayerInputActions> _actions;
    std::unique_ptr<GameUIInput> _uiInput;
    Engine::Subscription _survival, _survivalClose, _continue, _newGame, _confirm, _creative, _settings, _quit, _play,
        _delete, _back, _stateReport;
};

}  // namespace Tolvarin::Game::UI
