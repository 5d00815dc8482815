/*
 * Restarts a scale punch from normal size on each play and returns to that size on disable.
 */
#include "Scripts/Game/UI/Effects/PunchScaleEffect.h"

#include "Engine/Core/Transform.h"

namespace Tolvarin::Game::UI::Effects {

void PunchScaleEffect::PlayItemPopInEffect() {
    Engine::TweenManager::Kill(&transform());
    // Without this, an interrupted punch would become the new base.
    transform().SetLocalScale(glm::vec3(1.0f));
    Engine::Tweens::PunchScale(transform(), _itemPopInSettings);
}

void PunchScaleEffect::OnDisable() {
    Engine::TweenManager::Kill(&transform());
    transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Tolvarin::Game::UI::Effects
