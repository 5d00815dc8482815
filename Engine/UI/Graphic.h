// Base of every drawn UI element: its tint colour (RGBA, 0..1).
// NOTE: only the colour so far; the UI toolkit adds drawing on top.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

class Graphic : public Component {
public:
    const glm::vec4& color() const { return _color; }
    virtual void SetColor(const glm::vec4& color) { _color = color; }

private:
    glm::vec4 _color{1.0f};
};

}  // namespace Engine
