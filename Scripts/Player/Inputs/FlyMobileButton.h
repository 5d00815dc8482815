// The fly toggle of the touch controls: usable only where flying is possible, its
// mask coloured for flying, not flying, or unavailable.
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Tolvarin::Player::Inputs {

class FlyMobileButton : public Engine::Component {
public:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Button* _flyButton = nullptr;  // may be absent
    Engine::Image* _flyButtonMask = nullptr;
    glm::vec4 _flyActiveColor{1.0f};
    glm::vec4 _flyInactiveColor{1.0f, 1.0f, 1.0f, 0.6f};
    glm::vec4 _flyDisabledColor{0.5f, 0.5f, 0.5f, 0.4f};

    void UpdateStatus(bool isFlying, bool canFly);
    Engine::RectTransform* RectTransform() const { return _rectTransform; }
};

}  // namespace Tolvarin::Player::Inputs
