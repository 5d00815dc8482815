/*
 * Collects quads into one vertex array and divides it into batches by texture and clip rectangle.
 * AddQuad uses the innermost clip, so pushes and pops must surround the quads they apply to.
 */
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

void UIDrawList::AddQuad(TextureId texture, const UIVertex (&v)[4]) {
    bool clipped = !_clips.empty();
    if (clipped) {
        glm::vec2 lo = v[0].position, hi = v[0].position;
        for (const auto& p : v) {
            lo = glm::min(lo, p.position);
            hi = glm::max(hi, p.position);
        }
        const Rect& c = _clips.back();
        // Tests the quad's bounding box; one that only touches the edge is kept, and a partial
        // overlap is stored whole.
        if (hi.x < c.x || lo.x > c.xMax() || hi.y < c.y || lo.y > c.yMax()) return;
    }
    // Only the last batch can grow, since blending depends on draw order: textures A, A, B, A make
    // three batches.
    bool same = !_batches.empty() && _batches.back().texture == texture && _batches.back().clipped == clipped &&
                (!clipped || _batches.back().clip == _clips.back());
    if (!same) {
        UIDrawBatch b;
        b.texture = texture;
        b.clipped = clipped;
        if (clipped) b.clip = _clips.back();
        // Taken before the vertices go in, so it is this quad's own index.
        b.firstQuad = static_cast<std::uint32_t>(_vertices.size() / 4);
        _batches.push_back(b);
    }
    _batches.back().quadCount++;
    _vertices.insert(_vertices.end(), std::begin(v), std::end(v));
}

}  // namespace Engine
