// A gentle up-and-down bob of a decorative UI element.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class RectTransform; }

namespace Tolvarin::Game::UI {

class FloatingEffectUI : public Engine::Component {
public:
    float _amplitude = 6.0f;
    float _frequency = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
    glm::vec3 _initialPosition{0.0f};
};

}  // namespace Tolvarin::Game::UI
