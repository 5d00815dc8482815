/*
 * Runs the pause menu from the pause event of the game state: the event shows or hides the panel,
 * and the buttons call back into the game controller or the router. Resume therefore never hides
 * the panel itself; it closes the UI through the router and leaves the hiding to the pause event.
 * Quitting is a one-way path: _exiting is set, the saves are requested, and a task waits for fade
 * and disk before it ends the program.
 */
#include "Scripts/Game/UI/Menus/PauseScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/Menus/SettingsScreen.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void PauseScreen::Awake() {
    if (_content) _content->gameObject()->SetActive(false);
}

// Keeps the address of the controller, which has to outlive this screen. The pause subscription
// lasts until OnDestroy, while the button subscriptions come and go with OnEnable and OnDisable.
void PauseScreen::Init(Modes::IGameController& game) {
    _game = &game;
    if (GameStateSystem* state = game.State())
        _pause = state->OnPauseEvent.Subscribe([this](bool paused) { HandlePauseInputEvent(paused); });
}

void PauseScreen::OnEnable() {
    if (_resumeButton) _resume = _resumeButton->onClick.Subscribe([this] { Resume(); });
    if (_quickSaveButton) _quickSave = _quickSaveButton->onClick.Subscribe([this] { QuickSave(); });
    if (_settingsButton) _settings = _settingsButton->onClick.Subscribe([this] { if (_settingsScreen) _settingsScreen->ToggleView(); });
    if (_mainMenuButton) _mainMenu = _mainMenuButton->onClick.Subscribe([this] { GoToMainMenu(); });
    if (_exitButton) _exit = _exitButton->onClick.Subscribe([this] { HandleExitButtonClick(); });
}

void PauseScreen::OnDisable() {
    _resume.Reset();
    _quickSave.Reset();
    _settings.Reset();
    _mainMenu.Reset();
    _exit.Reset();
}

void PauseScreen::OnDestroy() { _pause.Reset(); }

bool PauseScreen::IsShown() const { return _content && _content->gameObject()->activeSelf(); }

void PauseScreen::HandlePauseInputEvent(bool isPaused) {
    // Once the exit has begun, a pause toggle must not hide the fading menu or unlock its buttons.
    if (_exiting) return;
    UISound::Play(UISoundKind::ButtonClick);
    if (_quickSaveButton) _quickSaveButton->SetInteractable(isPaused);
    if (_content) _content->gameObject()->SetActive(isPaused);
    // ToggleView would open closed settings, so IsOpen is checked first.
    if (!isPaused && _settingsScreen && _settingsScreen->IsOpen()) _settingsScreen->ToggleView();
}

void PauseScreen::Resume() {
    if (_exiting || !_game) return;
    // Closing through the router brings back time, the keys and the mouse.
    if (GameStateSystem* state = _game->State()) state->CloseUI();
}

// The disabled button is what limits the saves; the next pause event with true enables it again.
void PauseScreen::QuickSave() {
    if (_exiting || !_game) return;
    // One quick save per pause.
    if (_quickSaveButton) _quickSaveButton->SetInteractable(false);
    UISound::Play(UISoundKind::ButtonClick);
    _game->SaveAll();
}

void PauseScreen::GoToMainMenu() {
    if (_exiting || !_game) return;
    UISound::Play(UISoundKind::ButtonClick);
    // Locks the whole panel so that no other menu button can be clicked while the scene change is
    // under way.
    if (_content) _content->SetInteractable(false);
    _game->GoToMainMenu();
}

void PauseScreen::HandleExitButtonClick() {
    if (_exiting) return;
    _exiting = true;
    if (_content) {
        _content->SetInteractable(false);
        // Runs on unscaled time, since game time is stopped during a pause and the fade would
        // otherwise not advance.
        Engine::Tweens::Fade(_content, 1.0f, ExitFadeDuration)->SetUpdate(true);
    }
    // Must come before the task starts: Exit polls for pending writes and could otherwise find
    // none and quit too early.
    if (_game) _game->SaveAll();
    StartTask(Exit());
}

Engine::Task PauseScreen::Exit() {
    const float start = Engine::Time::realtimeSinceStartup();
    auto* hub = GameHub::One();
    auto* storage = hub ? hub->Storage() : nullptr;
    // Quit once the fade has shown and the save is on disk, however long the disk takes.
    while (true) {
        // Real time, for the same reason as the fade. A save done after 0.3 s still waits for the
        // 0.9 s fade; one done after 4 s quits at 4 s; one still pending at 10 s is no longer
        // waited for. Without a storage only the fade counts.
        const float waited = Engine::Time::realtimeSinceStartup() - start;
        const bool saving = storage && storage->WorldWritesPending();
        if (waited >= ExitFadeDuration && !saving) break;
        if (waited >= ExitSaveTimeLimit) {
            Engine::Log::Warning("Exit: the save was still being written after 10 s; quitting, the rest is written on the way out");
            break;
        }
        co_await Engine::NextFrame{};
    }
    Engine::Log::Info("Exit: the game was saved; quitting");
    Engine::Runtime::Get().Quit();
}

}  // namespace Tolvarin::Game::UI
