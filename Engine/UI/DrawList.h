// The CPU side of the UI pass: every visible graphic of every open canvas, as quads
// in screen pixels (origin bottom-left), grouped into batches that share a texture
// and a clip rectangle. The renderer draws the batches in order with alpha blending,
// scissoring to the clip rectangle when there is one.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/UI/UIGeometry.h"
#include "Engine/UI/UITexture.h"

namespace Engine {

struct UIVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

struct UIDrawBatch {
    TextureId texture = 0;
    bool clipped = false;
    Rect clip;                    // screen pixels, when clipped
    std::uint32_t firstQuad = 0;  // quads are 4 vertices: bottom-left, top-left, top-right, bottom-right
    std::uint32_t quadCount = 0;
};

class UIDrawList {
public:
    void Clear();
    // Quads fully outside the current clip rectangle are dropped.
    void AddQuad(TextureId texture, const UIVertex (&v)[4]);
    void PushClip(const Rect& screenRect);  // intersects with the current clip
    void PopClip();
    bool clipping() const { return !_clips.empty(); }
    const Rect& currentClip() const { return _clips.back(); }

    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<UIDrawBatch>& batches() const { return _batches; }
    std::size_t quadCount() const { return _vertices.size() / 4; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<UIDrawBatch> _batches;
    std::vector<Rect> _clips;
};

}  // namespace Engine
