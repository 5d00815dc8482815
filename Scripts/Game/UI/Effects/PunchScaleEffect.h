// A punch of scale whenever the element appears (a new item, a reward).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tweens.h"

namespace Tolvarin::Game::UI::Effects {

class PunchScaleEffect : public Engine::Component {
public:
    Engine::ShakeSettings _itemPopInSettings{glm::vec3(0.4f), 0.5f, 6, 1.0f};

    void PlayItemPopInEffect();

protected:
    void OnEnable() override { PlayItemPopInEffect(); }
    void OnDisable() override;
};

}  // namespace Tolvarin::Game::UI::Effects
