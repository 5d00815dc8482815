/*
 * Opens and closes the settings panel by switching its canvas, so the canvas's enabled flag is the
 * only record of the open state, and a toggle that closes the panel raises OnClosed.
 */
#include "Scripts/Game/UI/Menus/SettingsScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

Core::Settings::GameSettingsSystem* HubSettings() {
    auto* hub = GameHub::One();
    return hub ? hub->Settings() : nullptr;
}

void SettingsScreen::Awake() {
    _canvas = gameObject()->GetComponent<Engine::Canvas>();
    if (_canvas) _canvas->SetEnabled(false);
}

void SettingsScreen::OnEnable() {
    // The IsOpen check keeps a click from opening a panel that is already closed.
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] { if (IsOpen()) ToggleView(); });
}

void SettingsScreen::OnDisable() { _close.Reset(); }

bool SettingsScreen::IsOpen() const { return _canvas && _canvas->enabled(); }

void SettingsScreen::ToggleView() {
    UISound::Play(UISoundKind::ButtonClick);
    if (!_canvas) return;
    const bool open = !_canvas->enabled();
    _canvas->SetEnabled(open);
    // Raised after the canvas is off, so a handler that asks IsOpen gets false.
    if (!open) OnClosed.Invoke();
}

}  // namespace Tolvarin::Game::UI
