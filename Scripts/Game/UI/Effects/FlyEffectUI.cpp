/*
 * Starts the scale-up and the flight together from scale zero, then shrinks the icon on arrival
 * and deactivates it. Each stage is started by the completion of the one before.
 */
#include "Scripts/Game/UI/Effects/FlyEffectUI.h"

#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"

namespace Tolvarin::Game::UI::Effects {

void FlyEffectUI::Awake() { transform().SetLocalScale(glm::vec3(0.0f)); }

void FlyEffectUI::Play(glm::vec3 end) {
    Engine::Transform& t = transform();
    _popInSettings.ApplyTo(*Engine::Tweens::Scale(t, 1.0f, _popInSettings.duration));
    auto fly = Engine::Tweens::MoveLocal(t, end, _flySettings.duration);
    _flySettings.ApplyTo(*fly);
    fly->OnComplete([this] {
        auto out = Engine::Tweens::Scale(transform(), 0.0f, _popOutSettings.duration);
        _popOutSettings.ApplyTo(*out);
        // Deactivating leads to OnDisable, which destroys the object, so an instance can't be
        // played again.
        out->OnComplete([this] { gameObject()->SetActive(false); });
    });
}

void FlyEffectUI::OnDisable() {
    Engine::TweenManager::Kill(&transform());
    Engine::Destroy(gameObject());
}

}  // namespace Tolvarin::Game::UI::Effects
