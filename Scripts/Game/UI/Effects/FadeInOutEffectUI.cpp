/*
 * Builds one tween sequence of fade in, hold, fade out and callback, and keeps it so that a new
 * play or a disable can stop it.
 */
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace Tolvarin::Game::UI::Effects {

void FadeInOutEffectUI::PlayPopInOutEffect(float stayDuration, std::function<void()> callback) {
    // Stops a running effect and its pending callback before the new one starts.
    ResetEffect();
    if (!_canvasGroup) return;
    _sequence = Engine::Tweens::NewSequence(this);
    auto in = Engine::Tweens::Fade(_canvasGroup, 1.0f, _popInDuration);
    in->SetEase(_easeIn);
    auto out = Engine::Tweens::Fade(_canvasGroup, 0.0f, _popOutDuration);
    out->SetEase(_easeOut);
    _sequence->Append(in).AppendInterval(stayDuration).Append(out);
    if (callback) _sequence->AppendCallback(std::move(callback));
}

void FadeInOutEffectUI::ResetEffect() {
    // With nothing running the alpha is left as it is.
    if (!_sequence || !_sequence->IsActive()) return;
    _sequence->Kill();
    _sequence.reset();
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

void FadeInOutEffectUI::OnDisable() {
    Engine::TweenManager::KillAllOf(gameObject());
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    // Hidden again, so an interrupted fade doesn't leave the group half visible.
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

}  // namespace Tolvarin::Game::UI::Effects
