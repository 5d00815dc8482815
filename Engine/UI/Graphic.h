// Base of everything the UI draws: a colour (RGBA, 0..1), whether it catches pointer
// rays, and a tint the controls set for their states. Subclasses emit quads into the
// draw list; a plain Graphic draws nothing but still catches rays.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

class RectTransform;

class Graphic : public Component {
public:
    const glm::vec4& color() const { return _color; }
    virtual void SetColor(const glm::vec4& c) { _color = c; }
    float alpha() const { return _color.w; }
    void SetAlpha(float a) { _color.w = a; }
    // Multiplied with the colour when drawn (button states).
    const glm::vec4& tint() const { return _tint; }
    void SetTint(const glm::vec4& c) { _tint = c; }

    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* rectTransform() const;

    // Emits this graphic's quads; toScreen maps local units to screen pixels.
    virtual void Populate(UIDrawList& /*list*/, const glm::mat4& /*toScreen*/, float /*groupAlpha*/) {}
    // A pointer inside the rectangle at this local point hits the graphic (all of it by default).
    virtual bool IsRaycastLocationValid(glm::vec2 /*localPoint*/) const { return true; }

protected:
    glm::vec4 DrawColor(float groupAlpha) const {
        glm::vec4 c = _color * _tint;
        c.w *= groupAlpha;
        return c;
    }
    // One axis-aligned quad of the local rectangle.
    static void AddQuad(UIDrawList& list, TextureId texture, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi,
                        glm::vec2 uvLo, glm::vec2 uvHi, const glm::vec4& color);
    static void AddPolygon(UIDrawList& list, TextureId texture, const glm::mat4& toScreen, const glm::vec2 (&pos)[4],
                           const glm::vec2 (&uv)[4], const glm::vec4& color);

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget = true;
    mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
