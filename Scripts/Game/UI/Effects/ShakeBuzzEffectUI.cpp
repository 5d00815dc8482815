/*
 * Shakes position and rotation together around the pose saved in Awake. Play returns to that pose
 * first, so repeated shakes don't drift.
 */
#include "Scripts/Game/UI/Effects/ShakeBuzzEffectUI.h"

#include "Engine/Core/Transform.h"

namespace Tolvarin::Game::UI::Effects {

void ShakeBuzzEffectUI::Awake() {
    // A world position: if the element is moved later, Play brings it back here.
    _initialPosition = transform().position();
    _initialRotation = transform().rotation();
}

void ShakeBuzzEffectUI::Play() {
    Engine::TweenManager::Kill(&transform());
    transform().SetPosition(_initialPosition);
    transform().SetRotation(_initialRotation);
    Engine::Tweens::ShakePosition(transform(), _positionShakeSettings);
    Engine::Tweens::ShakeRotation(transform(), _rotationShakeSettings);
}

void ShakeBuzzEffectUI::Debug() {
    Engine::TweenManager::Kill(&transform());
    Play();
}

void ShakeBuzzEffectUI::OnDisable() { Engine::TweenManager::Kill(&transform()); }

}  // namespace Tolvarin::Game::UI::Effects
