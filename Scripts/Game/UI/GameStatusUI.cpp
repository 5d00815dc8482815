/*
 * Turns world events into two timed HUD texts. The loaded and saved channels share one handler,
 * which restarts a single show-then-hide task on the status label; the name channel starts a
 * separate fade on its own label. Subscriptions last from OnEnable to OnDisable.
 */
#include "Scripts/Game/UI/GameStatusUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Utils/DefaultEffect.h"

namespace Tolvarin::Game::UI {

using Core::Utils::DefaultEffect;

void GameStatusUI::Awake() {
    if (_statusLabel) _statusLabel->SetEnabled(false);
}

void GameStatusUI::OnEnable() {
    if (!_events) return;
    auto show = [this](const std::string& m) { HandleShowStatusEvent(m); };
    if (_events->WorldLoadedEvent) _loaded = _events->WorldLoadedEvent->Subscribe(&_loaded, show);
    if (_events->WorldSavedEvent) _saved = _events->WorldSavedEvent->Subscribe(&_saved, show);
    if (_events->ShowWorldNameEvent)
        _name = _events->ShowWorldNameEvent->Subscribe(this, [this](const std::string& n) { HandleShowWorldNameEvent(n); });
}

void GameStatusUI::OnDisable() {
    _loaded.Reset();
    _saved.Reset();
    _name.Reset();
}

std::string GameStatusUI::ShownStatus() const {
    return _statusLabel && _statusLabel->isActiveAndEnabled() ? _statusLabel->text() : std::string();
}

void GameStatusUI::HandleShowStatusEvent(const std::string& message) {
    // One display at a time: this also stops an island-name fade where it is.
    StopAllTasks();
    // Stopping the old task first keeps its wait from hiding the new text early: with 3 s shown,
    // messages at 0 s and 2 s would otherwise vanish at 3 s, not 5 s.
    StartTask(ShowStatus(message));
}

// The message is taken by value so that the coroutine owns its text after the caller's string is
// gone.
Engine::Task GameStatusUI::ShowStatus(std::string message) {
    if (!_statusLabel) co_return;
    _statusLabel->SetText(std::move(message));
    _statusLabel->SetEnabled(true);
    co_await Engine::WaitForSeconds{_showStatusDuration};
    _statusLabel->SetEnabled(false);
}

void GameStatusUI::HandleShowWorldNameEvent(const std::string& worldName) {
    if (!_islandNameLabel) return;
    _islandNameLabel->SetText(worldName);
    StartTask(FadeIslandName());
}

Engine::Task GameStatusUI::FadeIslandName() {
    // Made transparent before it is activated, so the name does not flash at full strength.
    _islandNameLabel->SetAlpha(0.0f);
    _islandNameLabel->gameObject()->SetActive(true);
    // The same duration serves as delay, fade in and fade out, so 3 s gives about 9 s in all.
    co_await Engine::WaitForSeconds{_fadeDuration};
    co_await DefaultEffect::FadeGraphic(_islandNameLabel, _fadeDuration, 1.0f);
    co_await DefaultEffect::FadeGraphic(_islandNameLabel, _fadeDuration, 0.0f);
    _islandNameLabel->gameObject()->SetActive(false);
}

}  // namespace Tolvarin::Game::UI
