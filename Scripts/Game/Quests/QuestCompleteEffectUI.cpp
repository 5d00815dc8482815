/*
 * Animates a check mark's fill from empty to full and plays a sound when the fill ends, with each
 * start going through a reset.
 */
#include "Scripts/Game/Quests/QuestCompleteEffectUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::Quests {

void QuestCompleteEffectUI::Play() {
    ResetEffect();
    if (!_completeCheckbox) return;
    auto fill = Engine::Tweens::Fill(_completeCheckbox, 1.0f, _completeEffectDuration);
    fill->SetEase(_completeEffectEase);
    fill->OnComplete([] { UI::UISound::Play(UI::UISoundKind::RewardEarned); });
}

void QuestCompleteEffectUI::ResetEffect() {
    // Running tweens are ended before the fill is zeroed; a live one would overwrite the zero on
    // its next step.
    Engine::TweenManager::KillAllOf(gameObject());
    if (!_completeCheckbox) return;
    Engine::Tweens::Kill(_completeCheckbox);
    _completeCheckbox->SetFillAmount(0.0f);
}

}  // namespace Tolvarin::Game::Quests
