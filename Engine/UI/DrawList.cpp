#include "Engine/UI/DrawList.h"

namespace Engine {

void UIDrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _clips.clear();
}

void UIDrawList::PushClip(const Rect& screenRect) {
    _clips.push_back(_clips.empty() ? screenRect : _clips.back().Intersect(screenRect));
}

void UIDrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

namespace {

// An upright rectangle (bottom-left, top-left, top-right, bottom-right) cut to the
// clip rectangle, its UVs and colours following; false when nothing is left.
bool CutUpright(UIVertex (&q)[4], const Rect& c) {
    glm::vec2 lo = q[0].position, hi = q[2].position;
    glm::vec2 newLo = glm::max(lo, c.min()), newHi = glm::min(hi, c.max());
    if (newLo.x >= newHi.x || newLo.y >= newHi.y) return false;
    glm::vec2 size = hi - lo;
    auto at = [&](glm::vec2 p) {
        glm::vec2 t((size.x != 0.0f ? (p.x - lo.x) / size.x : 0.0f), (size.y != 0.0f ? (p.y - lo.y) / size.y : 0.0f));
        // Bilinear over the corners, so colour gradients stay right.
        UIVertex b0 = q[0], b1 = q[1], b2 = q[2], b3 = q[3];
        auto mix = [&](auto a, auto b, float u) { return a + (b - a) * u; };
        UIVertex r;
        r.position = p;
        r.uv = mix(mix(b0.uv, b3.uv, t.x), mix(b1.uv, b2.uv, t.x), t.y);
        r.color = mix(mix(b0.color, b3.color, t.x), mix(b1.color, b2.color, t.x), t.y);
        return r;
    };
    UIVertex out[4] = {at(newLo), at({newLo.x, newHi.y}), at(newHi), at({newHi.x, newLo.y})};
    for (int i = 0; i < 4; ++i) q[i] = out[i];
    return true;
}

bool Upright(const UIVertex (&v)[4]) {
    return v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x && v[0].position.y == v[3].position.y &&
           v[1].position.y == v[2].position.y && v[0].position.x <= v[2].position.x && v[0].position.y <= v[2].position.y;
}

}  // namespace

void UIDrawList::AddQuad(TextureId texture, const UIVertex (&in)[4]) {
    bool clipped = !_clips.empty();
    UIVertex v[4] = {in[0], in[1], in[2], in[3]};
    if (clipped) {
        glm::vec2 lo = v[0].position, hi = v[0].position;
        for (const auto& p : v) {
            lo = glm::min(lo, p.position);
            hi = glm::max(hi, p.position);
        }
        const Rect& c = _clips.back();
        if (hi.x < c.x || lo.x > c.xMax() || hi.y < c.y || lo.y > c.yMax()) return;
        bool inside = lo.x >= c.x && hi.x <= c.xMax() && lo.y >= c.y && hi.y <= c.yMax();
        if (!inside && Upright(v) && !CutUpright(v, c)) return;
    }
    bool same = !_batches.empty() && _batches.back().texture == texture && _batches.back().clipped == clipped &&
                (!clipped || _batches.back().clip == _clips.back());
    if (!same) {
        UIDrawBatch b;
        b.texture = texture;
        b.clipped = clipped;
        if (clipped) b.clip = _clips.back();
        b.firstQuad = static_cast<std::uint32_t>(_vertices.size() / 4);
        _batches.push_back(b);
    }
    _batches.back().quadCount++;
    _vertices.insert(_vertices.end(), std::begin(v), std::end(v));
}

}  // namespace Engine
