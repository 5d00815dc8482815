/*
 * Runs the main menu: it wires the buttons, fades the panel in and hands play, continue, new-game
 * and delete requests to the menu controller. Awake leaves the panel invisible and inert; Start
 * connects everything, reads once whether a survival save exists, and then shows the menu. That
 * stored answer decides both the continue button and what the survival button does. Paths that
 * leave for a world first make the panel non-interactable. Start also sets up the back key and a
 * state report, which OnDestroy takes down.
 */
#include "Scripts/Game/UI/Menus/MainMenuScreen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameUIInput.h"
#include "Scripts/Game/Menus/MainMenuController.h"
#include "Scripts/Game/UI/Menus/CreativeModeMenuUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotCreateUI.h"
#include "Scripts/Game/UI/Menus/SaveSlotViewUI.h"
#include "Scripts/Game/UI/Menus/SettingsScreen.h"
#include "Scripts/Game/UI/UISound.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

namespace Tolvarin::Game::UI {

namespace {

// A null object counts as not shown, so optional panels need no check of their own.
bool Shown(const Engine::GameObject* object) { return object && object->activeSelf(); }

}  // namespace

MainMenuScreen::MainMenuScreen() = default;
// Defined where GameUIInput is a complete type, which destroying the owned input object requires.
MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::Awake() {
    if (_menuPanel) {
        _menuPanel->SetAlpha(0.0f);
        // Start makes the panel interactable again through ShowMenu, so no click lands before the
        // handlers are connected.
        _menuPanel->SetInteractable(false);
    }
    if (_newGameConfirmPanel) _newGameConfirmPanel->SetActive(false);
}

void MainMenuScreen::Start() {
    if (_survivalMenuPanel) _survivalMenuPanel->SetActive(false);
    auto click = [](Engine::Button* button, std::function<void()> handler) {
        // A missing button yields an empty subscription, so the calls below need no null checks.
        return button ? button->onClick.Subscribe(std::move(handler)) : Engine::Subscription();
    };
    _survival = click(_survivalMenuButton, [this] { OpenSurvival(); });
    _survivalClose = click(_survivalCloseButton, [this] {
        UISound::Play(UISoundKind::ButtonClick);
        // The confirm panel is closed as well; left active, it would still be there when the
        // survival panel opens next.
        if (_newGameConfirmPanel) _newGameConfirmPanel->SetActive(false);
        if (_survivalMenuPanel) _survivalMenuPanel->SetActive(false);
    });
    _continue = click(_continueButton, [this] { Continue(); });
    _newGame = click(_newGameButton, [this] {
        UISound::Play(UISoundKind::ButtonClick);
        if (_newGameConfirmPanel) _newGameConfirmPanel->SetActive(true);
    });
    _confirm = click(_newGameConfirmButton, [this] { StartNewGame(); });
    _creative = click(_openCreativeMenuButton, [this] {
        UISound::Play(UISoundKind::ButtonClick);
        if (_creativeMenuUi) _creativeMenuUi->Show();
    });
    _settings = click(_settingsButton, [this] {
        if (_settingsScreen) _settingsScreen->ToggleView();
    });
    _quit = click(_quitButton, [] {
        UISound::Play(UISoundKind::ButtonClick);
        Engine::Runtime::Get().Quit();
    });
    if (_creativeMenuUi) {
        _play = _creativeMenuUi->OnPlayCreativeModeEvent.Subscribe([this](const Core::Persistence::CreativeSlotSaveModel& slot) {
            // Switched off before the controller is called, so a second click cannot ask for
            // another world while this one starts.
            if (_menuPanel) _menuPanel->SetInteractable(false);
            if (_menuController) _menuController->PlayCreativeMode(slot);
        });
        _delete = _creativeMenuUi->OnDeleteCreativeSaveEvent.Subscribe([this](const Core::Persistence::CreativeSlotSaveModel& slot) {
            // Deleting stays in the menu, so the panel remains interactable.
            if (_menuController) _menuController->DeleteCreativeSave(slot);
        });
        // Hidden only after both subscriptions are in place.
        _creativeMenuUi->Hide();
    }
    auto* hub = GameHub::One();
    auto* survival = hub ? hub->SurvivalWorldState() : nullptr;
    // No hub or no world state counts as no save: the continue button is hidden and the survival
    // button starts a new game.
    _survivalSaveExists = survival && survival->SaveExists();
    if (_continueButton) _continueButton->gameObject()->SetActive(_survivalSaveExists);
    ShowMenu();

    std::string error;
    // Failure is not fatal: the error is logged and the menu works by its buttons, without a back
    // key.
    _actions = Player::Inputs::PlayerInputActions::TryCreate(error);
    if (_actions) {
        _actions->Enable();
        _uiInput = std::make_unique<GameUIInput>(_actions->GameUI());
        _uiInput->Enable();
        _back = _uiInput->OnBackInputEvent.Subscribe([this] { OnBackInput(); });
    } else {
        Engine::Log::Error("Main menu: no back key, the action maps were not loaded: " + error);
    }

    // The callback captures this and reads live panels each time it is asked, so it must be
    // removed before the screen is gone.
    _stateReport = Engine::StateReport::Add("menu", [this] {
        return nlohmann::json{{"screen", ShownScreen()},
                              {"survivalSave", _survivalSaveExists},
                              {"continueShown", _continueButton && _continueButton->gameObject()->activeSelf()},
                              {"interactable", _menuPanel && _menuPanel->interactable()},
                              {"alpha", _menuPanel ? _menuPanel->alpha() : 0.0f},
                              {"slotsListed", _creativeMenuUi ? _creativeMenuUi->SlotsCount() : 0}};
    });
}

void MainMenuScreen::OnDestroy() {
    if (_actions) _actions->Disable();
    // The back subscription belongs to an event inside _uiInput, so it is released before that
    // object is destroyed.
    _back.Reset();
    _uiInput.reset();
    _stateReport.Reset();
}

// Tests run from what covers the menu most to least, and the first match wins: settings opened
// over the creative menu reports "settings". Leaving comes first because panels may still be
// active then.
std::string MainMenuScreen::ShownScreen() const {
    if (_menuController && _menuController->IsLeaving()) return "leaving";
    if (_settingsScreen && _settingsScreen->IsOpen()) return "settings";
    if (_creativeMenuUi && _creativeMenuUi->IsShown()) {
        // The form and the detail view are parts of the creative menu, so they are tested before
        // the plain "creative" answer.
        if (_creativeMenuUi->_createUI && _creativeMenuUi->_createUI->IsShown()) return "newWorld";
        if (_creativeMenuUi->_viewUI && _creativeMenuUi->_viewUI->IsShown()) return "world";
        return "creative";
    }
    // The confirm panel counts only while the survival panel is shown.
    if (Shown(_survivalMenuPanel)) return Shown(_newGameConfirmPanel) ? "confirm" : "survival";
    return "main";
}

void MainMenuScreen::ShowMenu() {
    if (!_menuPanel) return;
    // Clicks are accepted from the first frame, without waiting for the fade to end.
    _menuPanel->SetInteractable(true);
    StartTask(FadeIn());
}

void MainMenuScreen::HideMenu() {
    if (!_menuPanel) return;
    _menuPanel->SetAlpha(0.0f);
    _menuPanel->SetInteractable(false);
}

void MainMenuScreen::EnableMenu(bool enable) {
    // Changes input only; the panel keeps its alpha, unlike in HideMenu.
    if (_menuPanel) _menuPanel->SetInteractable(enable);
}

Engine::Task MainMenuScreen::FadeIn() {
    // The lower bound avoids a division by zero: a duration of 0 gives one frame at alpha 0, then
    // 1.
    const float d = std::max(_menuFadeInDuration, 0.0001f);
    float t = 0.0f;
    while (t <= d) {
        // With a duration of 0.5 s, t = 0.2 gives alpha 0.4. _menuPanel is not tested here because
        // ShowMenu has done so before starting the task.
        _menuPanel->SetAlpha(std::clamp(std::clamp(t, 0.0f, d) / d, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        // Unscaled time lets the fade run even if the game's time scale is 0.
        t += Engine::Time::unscaledDeltaTime();
    }
    // The loop can end just short of full: with 0.5 s, a step from 0.49 to 0.51 leaves alpha at
    // 0.98, so the final value is set here.
    _menuPanel->SetAlpha(1.0f);
}

void MainMenuScreen::OpenSurvival() {
    // A first game needs no choice: it starts at once.
    if (!_survivalSaveExists) {
        // Returns without a click sound of its own, since StartNewGame plays it.
        StartNewGame();
        return;
    }
    UISound::Play(UISoundKind::ButtonClick);
    if (_survivalMenuPanel) _survivalMenuPanel->SetActive(true);
}

void MainMenuScreen::StartNewGame() {
    // Serves both the confirm button and the first game, so the panel is locked here for either
    // path.
    if (_menuPanel) _menuPanel->SetInteractable(false);
    UISound::Play(UISoundKind::ButtonClick);
    if (_menuController) _menuController->NewGame();
}

void MainMenuScreen::Continue() {
    if (_menuPanel) _menuPanel->SetInteractable(false);
    UISound::Play(UISoundKind::ButtonClick);
    if (_menuController) _menuController->ContinueGame();
}

void MainMenuScreen::OnBackInput() {
    // Uses the same toggle as the settings button, whichever panel is showing; it does not close
    // the survival or creative menu.
    if (_settingsScreen) _settingsScreen->ToggleView();
}

}  // namespace Tolvarin::Game::UI
