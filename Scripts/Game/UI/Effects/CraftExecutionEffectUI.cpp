/*
 * Runs the craft's progress fill on the mask image and reports its end through the tween's
 * completion callback.
 */
#include "Scripts/Game/UI/Effects/CraftExecutionEffectUI.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

namespace Tolvarin::Game::UI::Effects {

void CraftExecutionEffectUI::Awake() {
    if (_mask) _mask->SetFillAmount(0.0f);
}

void CraftExecutionEffectUI::Begin(float craftTime, std::function<void()> callback) {
    if (!_mask) return;
    // A fill still running is dropped with its callback, so only the latest craft can complete.
    Engine::Tweens::Kill(_mask);
    _mask->SetFillAmount(0.0f);
    auto fill = Engine::Tweens::Fill(_mask, 1.0f, craftTime);
    fill->SetEase(_ease);
    if (callback) fill->OnComplete(std::move(callback));
}

void CraftExecutionEffectUI::OnDisable() {
    // An interrupted craft's callback is not run.
    if (_mask) Engine::Tweens::Kill(_mask);
}

}  // namespace Tolvarin::Game::UI::Effects
