// Turns a picker's visual slowly about an axis, so drops catch the eye.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Corvane::Stockroom {

class PickItemEffect : public Engine::Component {
public:
    glm::vec3 _rotateAxis{0.0f, 1.0f, 0.0f};
    float _speed = 1.0f;  // degrees per second

protected:
    void Update() override;
};

}  // namespace Corvane::Stockroom
