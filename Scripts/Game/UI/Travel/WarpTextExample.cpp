/*
 * Bends a text along a curve by lifting and turning each visible letter after layout. LateUpdate
 * calls Warp when _pending is set, or when the first visible letter has left _mark, the place the
 * last bend gave it. Warp takes its heights from WarpCurve::Evaluate, whose keys must be in
 * ascending x order.
 */
#include "Scripts/Game/UI/Travel/WarpTextExample.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace Tolvarin::Game::UI {

float WarpCurve::Evaluate(float t) const {
    if (Keys.empty()) return 0.0f;
    if (t <= Keys.front().x) return Keys.front().y;
    if (t >= Keys.back().x) return Keys.back().y;
    std::size_t i = 1;
    while (i < Keys.size() && Keys[i].x < t) ++i;
    const glm::vec2 a = Keys[i - 1], b = Keys[i];
    // Smooth tangents: the slope between the neighbours, flat at the ends.
    auto slope = [this](std::size_t k) {
        if (k == 0 || k + 1 >= Keys.size()) return 0.0f;
        const float dt = Keys[k + 1].x - Keys[k - 1].x;
        return dt > 0.0f ? (Keys[k + 1].y - Keys[k - 1].y) / dt : 0.0f;
    };
    const float span = b.x - a.x;
    if (span <= 0.0f) return b.y;
    const float s = (t - a.x) / span, s2 = s * s, s3 = s2 * s;
    // Cubic Hermite blend, with slopes scaled by the span. For keys (0,0) and (1,1) both slopes
    // are 0, so t = 0.25 gives 0.156, a gentle start.
    return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * span * slope(i - 1) + (-2 * s3 + 3 * s2) * b.y +
           (s3 - s2) * span * slope(i);
}

void WarpTextExample::Awake() {
    if (!m_TextComponent) m_TextComponent = GetComponent<Engine::Text>();
}

void WarpTextExample::LateUpdate() {
    if (!m_TextComponent) return;
    if (!_pending) {
        if (!_warped) return;
        // A new layout (text, size or rectangle changed) drops the bend: bend it again.
        const Engine::TextInfo& info = m_TextComponent->textInfo();
        auto first = std::find_if(info.characters.begin(), info.characters.end(), [](const auto& c) { return c.isVisible; });
        if (first == info.characters.end() || first->vertices[0].position == _mark) return;
    }
    _pending = false;
    Warp();
}

void WarpTextExample::Warp() {
    _warped = false;
    if (!m_TextComponent) return;
    // Vertices are moved in place, so each bend must start from a fresh flat mesh or the bends
    // would add up.
    m_TextComponent->ForceMeshUpdate();
    Engine::TextInfo& info = m_TextComponent->textInfo();
    if (info.characters.empty()) return;
    float minX = info.bounds.x, maxX = info.bounds.x + info.bounds.width;
    const float width = maxX - minX;
    if (!(width > 0.0f)) return;
    bool any = false;
    for (Engine::TextCharacter& c : info.characters) {
        if (!c.isVisible) continue;
        const glm::vec2 mid((c.vertices[0].position.x + c.vertices[2].position.x) * 0.5f, c.baseline);
        // A second sample just to the right gives the curve's direction: at width 200 it lies 0.02
        // units away.
        const float x0 = (mid.x - minX) / width, x1 = x0 + 0.0001f;
        const float y0 = VertexCurve.Evaluate(x0) * CurveScale, y1 = VertexCurve.Evaluate(x1) * CurveScale;
        const glm::vec2 tangent = glm::normalize(glm::vec2(x1 * width + minX - mid.x, y1 - y0));
        float angle = glm::degrees(std::acos(std::clamp(tangent.x, -1.0f, 1.0f)));
        // acos cannot tell up from down, so falling slopes are mirrored: tangent (0.8, -0.6) gives
        // 36.9, then 323.1 degrees. A flat one gives 360, which is no turn.
        if (tangent.y <= 0.0f) angle = 360.0f - angle;
        glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, y0, 0.0f));
        m = glm::rotate(m, glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
        for (Engine::UIVertex& v : c.vertices) {
            // Relative to mid, the letter turns about its baseline centre first and is lifted by
            // y0 afterwards.
            const glm::vec4 p = m * glm::vec4(v.position - mid, 0.0f, 1.0f);
            v.position = glm::vec2(p.x, p.y) + mid;
        }
        if (!any) _mark = c.vertices[0].position;
        any = true;
    }
    // With no visible letter _warped stays false, so LateUpdate rests until _pending is set again.
    if (!any) return;
    m_TextComponent->UpdateVertexData();
    _warped = true;
}

}  // namespace Tolvarin::Game::UI
