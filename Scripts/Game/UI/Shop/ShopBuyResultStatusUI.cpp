/*
 * Shows one message at a time by fading a canvas group in and out. ShowMessage replaces a running
 * message: it stops the old effect, sets colour and text, and starts again from alpha 0. OnDisable
 * goes through Hide, so a message cut off by the screen closing doesn't come back when it opens
 * again.
 */
#include "Scripts/Game/UI/Shop/ShopBuyResultStatusUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Utils/DefaultEffect.h"

namespace Tolvarin::Game::UI {

using Core::Utils::DefaultEffect;

void ShopBuyResultStatusUI::OnEnable() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

void ShopBuyResultStatusUI::ShowMessage(bool isSuccess, const std::string& message) {
    if (!isActiveAndEnabled()) return;
    if (_effect) StopTask(_effect);
    if (_label) {
        _label->SetColor(isSuccess ? _successColor : _failColor);
        _label->SetText(message);
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
    _shown = message;
    _shownSuccess = isSuccess;
    _effect = StartTask(Run());
}

void ShopBuyResultStatusUI::Hide() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
    if (_effect) StopTask(_effect);
    _effect = {};
    // Only the text is cleared; ShownSuccess() keeps the outcome of the last message, so it means
    // something only while ShownMessage() isn't empty.
    _shown.clear();
}

Engine::Task ShopBuyResultStatusUI::Run() {
    co_await DefaultEffect::FadeCanvasGroup(_canvasGroup, _fadeInDuration, 1.0f);
    co_await Engine::WaitForSeconds{_stayDuration};
    co_await DefaultEffect::FadeCanvasGroup(_canvasGroup, _fadeOutDuration, 0.0f);
}

}  // namespace Tolvarin::Game::UI
