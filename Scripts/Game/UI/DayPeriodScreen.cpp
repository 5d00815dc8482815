/*
 * Turns a press on one of four period buttons into the player's sleep. The picker raises the
 * chosen period, and the screen, subscribed while enabled, closes its canvas, calls Sleep and
 * leaves the UI state. Listeners are added on enable and removed on disable in both classes, so
 * enabling again doesn't double them.
 */
#include "Scripts/Game/UI/DayPeriodScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::Things {

void DayPeriodSetUI::OnEnable() {
    Engine::Button* buttons[] = {_morningButton, _noonButton, _eveningButton, _nightButton};
    // The array index is also the enum value, so the button order must match DayPeriodType: the
    // evening button has i = 2 and sends the period with value 2.
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]) continue;
        _listeners[i] = buttons[i]->onClick.AddListener([this, i] { NotifyPeriodSetEvent(static_cast<DayPeriodType>(i)); });
    }
}

void DayPeriodSetUI::OnDisable() {
    Engine::Button* buttons[] = {_morningButton, _noonButton, _eveningButton, _nightButton};
    // The same button order as in OnEnable, so each id goes back to the button that issued it.
    for (int i = 0; i < 4; ++i)
        if (buttons[i]) buttons[i]->onClick.RemoveListener(_listeners[i]);
}

void DayPeriodSetUI::Show(bool shouldShow) { gameObject()->SetActive(shouldShow); }

// Flips the object's own active flag, whatever its parents' state.
void DayPeriodSetUI::ToogleView() { Show(!gameObject()->activeSelf()); }

void DayPeriodSetUI::NotifyPeriodSetEvent(DayPeriodType period) {
    UI::UISound::Play(UI::UISoundKind::ButtonClick);
    OnDayPeriodSelectedEvent.Invoke(period);
}

}  // namespace Tolvarin::Game::Things

namespace Tolvarin::Game::UI {

void DayPeriodScreen::OnEnable() {
    if (_dayPeriodSetUi)
        _selected = _dayPeriodSetUi->OnDayPeriodSelectedEvent.Subscribe(
            [this](Core::Worlds::Data::DayPeriodType period) { HandleDayPeriodSelectedEvent(period); });
    if (_closeButton)
        _closeListener = _closeButton->onClick.AddListener([this] {
            // With a router the whole UI state is closed; only without one does the screen hide
            // itself.
            if (_router) _router->CloseUI();
            else Hide();
        });
}

void DayPeriodScreen::OnDisable() {
    _selected.Reset();
    if (_closeButton) _closeButton->onClick.RemoveListener(_closeListener);
}

bool DayPeriodScreen::IsOpen() const { return _canvas && _canvas->enabled(); }

void DayPeriodScreen::Show() {
    if (_canvas) _canvas->SetEnabled(true);
    if (_dayPeriodSetUi) _dayPeriodSetUi->Show(true);
}

void DayPeriodScreen::Hide() {
    if (_canvas) _canvas->SetEnabled(false);
    if (_dayPeriodSetUi) _dayPeriodSetUi->Show(false);
}

void DayPeriodScreen::HandleDayPeriodSelectedEvent(Core::Worlds::Data::DayPeriodType period) {
    if (_canvas) _canvas->SetEnabled(false);
    // The period travels as its enum number, so the player's side must count periods in the same
    // order.
    if (_player) _player->Sleep(static_cast<int>(period));
    // NOTE: without this the game would stay in the UI state with no screen open.
    if (_router) _router->CloseUI();
}

}  // namespace Tolvarin::Game::UI
