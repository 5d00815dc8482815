/*
 * Opens and closes a screen by switching its canvas, with a click sound each way. The button
 * subscriptions last from enable to disable, and both handlers call the virtual Open and Close, so
 * a derived screen's overrides run on a press.
 */
#include "Scripts/Game/UI/DefaultScreen.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

bool DefaultScreen::IsOpen() const { return _canvas && _canvas->enabled(); }

void DefaultScreen::OnEnable() {
    if (_openButton) _open = _openButton->onClick.Subscribe([this] { Open(); });
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] { Close(); });
    // Every such screen starts closed.
    if (_canvas) _canvas->SetEnabled(false);
}

void DefaultScreen::OnDisable() {
    _open.Reset();
    _close.Reset();
}

void DefaultScreen::Open() {
    UISound::Play(UISoundKind::ButtonClick);
    // Locked while the screen is open; Close unlocks it.
    if (_openButton) _openButton->SetInteractable(false);
    if (_canvas) _canvas->SetEnabled(true);
}

void DefaultScreen::Close() {
    UISound::Play(UISoundKind::ButtonClick);
    if (_openButton) _openButton->SetInteractable(true);
    if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Tolvarin::Game::UI
