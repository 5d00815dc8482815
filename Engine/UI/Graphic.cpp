/*
 * Finds and remembers the RectTransform beside a graphic, and turns local corners into
 * screen-space quads. AddQuad pairs rectangle corners with their UVs and hands them to AddPolygon,
 * which transforms them.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    // An empty result isn't final: the lookup repeats until a component is found.
    if (!_rect) _rect = Ref<RectTransform>(GetComponent<RectTransform>());
    return _rect.Get();
}

void Graphic::AddQuad(UIDrawList& list, TextureId texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi,
                      glm::vec2 uvLo, glm::vec2 uvHi, const glm::vec4& color) {
    // Positions and UVs must list the corners in the same order.
    glm::vec2 pos[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    glm::vec2 uv[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
    AddPolygon(list, texture, toScreen, pos, uv, color);
}

void Graphic::AddPolygon(UIDrawList& list, TextureId texture, const glm::mat4& toScreen, const glm::vec2 (&pos)[4],
                         const glm::vec2 (&uv)[4], const glm::vec4& color) {
    UIVertex v[4];
    for (int i = 0; i < 4; ++i) {
        // w = 1 lets the matrix's translation apply.
        v[i].position = glm::vec2(toScreen * glm::vec4(pos[i], 0.0f, 1.0f));
        v[i].uv = uv[i];
        v[i].color = color;
    }
    list.AddQuad(texture, v);
}

}  // namespace Engine
