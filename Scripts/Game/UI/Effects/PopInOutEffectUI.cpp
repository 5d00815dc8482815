/*
 * Moves a panel between two world positions worked out once in Awake. The combined effect is a
 * sequence of slide in, hold and slide out, while the separate pop-in and pop-out are single moves
 * on the panel's transform.
 */
#include "Scripts/Game/UI/Effects/PopInOutEffectUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace Tolvarin::Game::UI::Effects {

void PopInOutEffectUI::Awake() {
    if (!_panelRect) return;
    // The panel must be at its hidden place when Awake runs, since this position becomes the base
    // for every slide.
    _toHiddenPosition = _panelRect->transform().position();
    // The product is taken per component: direction (0, 1, 0) with offset (30, 50, 0) gives a
    // shift of (0, 50, 0).
    _toVisiblePosition = _toHiddenPosition + _direction * _offset;
}

void PopInOutEffectUI::PlayPopInOutEffect(float stayDuration, std::function<void()> callback) {
    if (!_panelRect) return;
    Engine::Transform& t = _panelRect->transform();
    t.SetPosition(_toHiddenPosition);
    auto seq = Engine::Tweens::NewSequence(this);
    auto in = Engine::Tweens::Move(t, _toVisiblePosition, _popInDuration);
    in->SetEase(_easeIn);
    auto out = Engine::Tweens::Move(t, _toHiddenPosition, _popOutDuration);
    out->SetEase(_easeOut);
    seq->Append(in).AppendInterval(stayDuration).Append(out);
    if (callback) seq->AppendCallback(std::move(callback));
}

void PopInOutEffectUI::PlayPopInEffect() {
    if (!_panelRect || !_panelRect->gameObject()->activeInHierarchy()) return;
    Engine::Transform& t = _panelRect->transform();
    // Stops a slide under way, so two moves don't fight over the position.
    Engine::TweenManager::Kill(&t);
    t.SetPosition(_toHiddenPosition);
    Engine::Tweens::Move(t, _toVisiblePosition, _popInDuration)->SetEase(_easeIn);
}

void PopInOutEffectUI::PlayPopOutEffect(std::function<void()> callback) {
    // An inactive panel does nothing, and its callback is not run.
    if (!_panelRect || !_panelRect->gameObject()->activeInHierarchy()) return;
    Engine::Transform& t = _panelRect->transform();
    Engine::TweenManager::Kill(&t);
    // Starts from the full visible place even if a pop-in was cut short.
    t.SetPosition(_toVisiblePosition);
    auto out = Engine::Tweens::Move(t, _toHiddenPosition, _popOutDuration);
    out->SetEase(_easeOut);
    if (callback) out->OnComplete(std::move(callback));
}

void PopInOutEffectUI::OnDisable() {
    if (!_panelRect) return;
    Engine::TweenManager::Kill(&_panelRect->transform());
    // The sequence was created for this component, so it is stopped through its object as well as
    // through the panel's transform.
    Engine::TweenManager::KillAllOf(gameObject());
    _panelRect->transform().SetPosition(_toHiddenPosition);
}

}  // namespace Tolvarin::Game::UI::Effects
