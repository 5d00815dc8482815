// Bends a label's characters along a curve (the island names on the travel map):
// each character is lifted by the curve at its place across the text and turned to
// follow the curve's slope.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class Text; }

namespace Tolvarin::Game::UI {

// A smooth curve through keys (time, value), clamped before the first and after the last.
struct WarpCurve {
    std::vector<glm::vec2> Keys;
    float Evaluate(float t) const;
};

class WarpTextExample : public Engine::Component {
public:
    Engine::Text* m_TextComponent = nullptr;  // the label on the same object, taken at creation
    WarpCurve VertexCurve{{{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}}};
    float CurveScale = 1.0f;

    // Bends the label as it is laid out now; a label without characters is left alone.
    void Warp();
    // Bends again after the end of this frame (and whenever the label is laid out anew).
    void WarpLater() { _pending = true; }
    bool IsWarped() const { return _warped; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool _pending = false;
    bool _warped = false;
    glm::vec2 _mark{0.0f};  // the first visible character's corner as warped
};

}  // namespace Tolvarin::Game::UI
