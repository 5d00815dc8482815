// An item icon that pops up, flies to a place (a chest, the inventory) and pops
// away; it flies once and is destroyed when it stops.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tweens.h"

namespace Tolvarin::Game::UI::Effects {

class FlyEffectUI : public Engine::Component {
public:
    Engine::TweenSettings _flySettings{0.6f, Engine::Ease::InOutSine};
    Engine::TweenSettings _popInSettings{0.25f, Engine::Ease::OutBack};
    Engine::TweenSettings _popOutSettings{0.2f, Engine::Ease::InQuad};

    float PopInDuration() const { return _popInSettings.duration; }
    float TotalDuration() const { return _popInSettings.duration + _flySettings.duration + _popOutSettings.duration; }
    void Play(glm::vec3 end);

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Tolvarin::Game::UI::Effects
