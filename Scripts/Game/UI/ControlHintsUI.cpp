/*
 * Plays the hint panels as one coroutine, gated by a saved preference for each mode. The survival
 * and creative entries read their own flag, clear it if it was set, and pass the answer to
 * InitHints, which calls Show or deactivates the object. Sequence and the skip button both end by
 * hiding the panels and deactivating the object.
 */
#include "Scripts/Game/UI/ControlHintsUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Utils/DefaultEffect.h"
#include "Scripts/Core/Utils/PlayerPrefsManager.h"

namespace Tolvarin::Game::UI {

void ControlHintsUI::InitSurvivalHints() {
    using Core::Utils::PlayerPrefsManager;
    const bool show = PlayerPrefsManager::GetShowHintsPref();
    // Cleared before the hints play, so a run skipped midway still counts as shown.
    if (show) PlayerPrefsManager::SetShowHintsPref(false);
    InitHints(show);
}

void ControlHintsUI::InitCreativeHints() {
    using Core::Utils::PlayerPrefsManager;
    const bool show = PlayerPrefsManager::GetShowCreativeHintsPref();
    if (show) PlayerPrefsManager::SetShowCreativeHintsPref(false);
    InitHints(show);
}

void ControlHintsUI::InitHints(bool show) {
    if (_skipButton && !_skip.Active()) _skip = _skipButton->onClick.Subscribe([this] { OnSkipButtonClicked(); });
    if (show) {
        Show();
        return;
    }
    HideHints();
    gameObject()->SetActive(false);
}

void ControlHintsUI::Show() {
    HideHints();
    gameObject()->SetActive(true);
    // Stops a run still in progress, so that two sequences do not fade the same panels.
    StopTask(_sequence);
    _sequence = StartTask(Sequence());
}

Engine::Task ControlHintsUI::Sequence() {
    co_await Engine::NextFrame{};
    for (Engine::CanvasGroup* panel : _hintPanels) {
        co_await Core::Utils::DefaultEffect::FadeCanvasGroup(panel, _popInHintSeconds, 1.0f);
        // Earlier panels stay visible: with the default times, three panels take 3 * (1 + 2) + 2 =
        // 11 seconds.
        co_await Engine::WaitForSeconds{_hintViewSeconds};
    }
    co_await Engine::WaitForSeconds{_hideHintsAfterSeconds};
    HideHints();
    gameObject()->SetActive(false);
}

void ControlHintsUI::HideHints() {
    for (Engine::CanvasGroup* panel : _hintPanels)
        if (panel) panel->SetAlpha(0.0f);
}

void ControlHintsUI::OnSkipButtonClicked() {
    HideHints();
    StopTask(_sequence);
    _sequence = {};
    gameObject()->SetActive(false);
}

}  // namespace Tolvarin::Game::UI
