// A buzz of position and rotation when an element is shown (a refusal, a warning).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tweens.h"

namespace Tolvarin::Game::UI::Effects {

class ShakeBuzzEffectUI : public Engine::Component {
public:
    Engine::ShakeSettings _positionShakeSettings{glm::vec3(8.0f, 0.0f, 0.0f), 0.4f, 20, 1.0f, 0.0f};
    Engine::ShakeSettings _rotationShakeSettings{glm::vec3(0.0f, 0.0f, 6.0f), 0.4f, 20, 1.0f, 0.0f};

    void Play();
    void Debug();

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override;

private:
    glm::vec3 _initialPosition{0.0f};
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Tolvarin::Game::UI::Effects
