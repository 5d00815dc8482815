/*
 * Turns sprites and raw textures into quads fitted to the graphic's rectangle. Image::Populate
 * computes the colour, optionally narrows the rectangle to the sprite's proportions, and then
 * draws one quad or passes on to the sliced or filled variant. These cut positions and UVs
 * together and emit through the helpers of Graphic. RawImage skips the sprite and draws its
 * texture with a UV rectangle of its own.
 */
#include "Engine/UI/Image.h"

#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// t is applied per axis, so x and y can stop at different fractions.
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

}  // namespace

void Image::SetNativeSize() {
    if (!_sprite) return;
    if (auto* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, _sprite->size().x);
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, _sprite->size().y);
    }
}

float Image::preferredSize(Axis axis) const {
    if (!_sprite) return 0.0f;
    // The axis value indexes the size vector, so horizontal has to be 0 and vertical 1.
    return _sprite->size()[static_cast<int>(axis)];
}

void Image::Populate(UIDrawList& list, const glm::mat4& m, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    glm::vec4 c = DrawColor(groupAlpha);
    // The alpha already includes tint and group, so a fully faded group emits no quads.
    if (c.w <= 0.0f) return;
    Rect r = rt->rect();
    if (_preserveAspect && _sprite && _sprite->size().x > 0.0f && _sprite->size().y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        float spriteAspect = _sprite->size().x / _sprite->size().y;
        float rectAspect = r.width / r.height;
        glm::vec2 size = r.size();
        // Keeps the side that limits the fit and centres the result: a 2:1 sprite in a 100 x 100
        // rectangle is drawn 100 x 50.
        if (spriteAspect > rectAspect) size.y = r.width / spriteAspect;
        else size.x = r.height * spriteAspect;
        glm::vec2 lo = r.center() - size * 0.5f;
        r = {lo.x, lo.y, size.x, size.y};
    }
    switch (_type) {
        case ImageType::Sliced:
            // Without a border there is nothing to slice, so the image is drawn as a simple quad.
            if (_sprite && _sprite->border != glm::vec4(0.0f)) {
                PopulateSliced(list, m, r, c);
                return;
            }
            break;
        case ImageType::Filled:
            PopulateFilled(list, m, r, c);
            return;
        case ImageType::Simple: break;
    }
    TextureId tex = _sprite ? _sprite->texture : 0;
    glm::vec2 uvLo = _sprite ? _sprite->uvMin() : glm::vec2(0.0f);
    glm::vec2 uvHi = _sprite ? _sprite->uvMax() : glm::vec2(1.0f);
    AddQuad(list, tex, m, r.min(), r.max(), uvLo, uvHi, c);
}

void Image::PopulateSliced(UIDrawList& list, const glm::mat4& m, const Rect& r, const glm::vec4& c) {
    const Sprite& s = *_sprite;
    glm::vec2 borderLo(s.border.x, s.border.y), borderHi(s.border.z, s.border.w);
    // Shrink the borders evenly when the rectangle is smaller than they are.
    glm::vec2 total = borderLo + borderHi;
    glm::vec2 shrink(1.0f);
    for (int i = 0; i < 2; ++i) {
        // Borders of 30 + 30 in a width of 40 scale by 40/60 to 20 each, which leaves no middle
        // column. Each axis shrinks on its own.
        if (total[i] > r.size()[i] && total[i] > 0.0f) shrink[i] = r.size()[i] / total[i];
    }
    // Each entry holds a column cut in x and a row cut in y, so four entries describe the whole 3
    // x 3 grid.
    glm::vec2 xs[4] = {r.min(), r.min() + borderLo * shrink, r.max() - borderHi * shrink, r.max()};
    glm::vec2 uvLo = s.uvMin(), uvHi = s.uvMax();
    glm::vec2 uvPerPixel = (uvHi - uvLo) / s.size();
    // The UV cuts use the unshrunk borders, so small rectangles squeeze the corners instead of
    // cropping them.
    glm::vec2 us[4] = {uvLo, uvLo + borderLo * uvPerPixel, uvHi - borderHi * uvPerPixel, uvHi};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            glm::vec2 lo(xs[x].x, xs[y].y), hi(xs[x + 1].x, xs[y + 1].y);
            if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f) continue;
            AddQuad(list, s.texture, m, lo, hi, {us[x].x, us[y].y}, {us[x + 1].x, us[y + 1].y}, c);
        }
    }
}

void Image::PopulateFilled(UIDrawList& list, const glm::mat4& m, const Rect& r, const glm::vec4& c) {
    if (_fillAmount <= 0.0f) return;
    TextureId tex = _sprite ? _sprite->texture : 0;
    glm::vec2 uvLo = _sprite ? _sprite->uvMin() : glm::vec2(0.0f);
    glm::vec2 uvHi = _sprite ? _sprite->uvMax() : glm::vec2(1.0f);
    if (_fillMethod != FillMethod::Radial360) {
        // Cut the rectangle in normalized space from the origin side.
        glm::vec2 lo(0.0f), hi(1.0f);
        int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        // With an amount of 0.25, origin 0 keeps 0 to 0.25 of the axis and any other origin keeps
        // 0.75 to 1. The UVs are cut at the same fractions, so the sprite is cropped rather than
        // squashed.
        if (_fillOrigin == 0) hi[axis] = _fillAmount;
        else lo[axis] = 1.0f - _fillAmount;
        AddQuad(list, tex, m, Lerp(r.min(), r.max(), lo), Lerp(r.min(), r.max(), hi), Lerp(uvLo, uvHi, lo), Lerp(uvLo, uvHi, hi), c);
        return;
    }
    // Radial: the covered angles, swept from the origin, cut into the four quadrants
    // around the centre; each quadrant's covered part is one (maybe degenerate) quad.
    static constexpr float OriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float sweep = 360.0f * _fillAmount;
    // The double modulo maps negative origins into 0..3 as well.
    float origin = OriginAngle[((_fillOrigin % 4) + 4) % 4];
    // Angles grow counterclockwise, so a clockwise fill starts at its far end. Origin 90 with a
    // quarter filled covers 0 to 90.
    float start = _clockwise ? origin - sweep : origin;
    start = std::fmod(start, 360.0f);
    if (start < 0.0f) start += 360.0f;
    // Where a ray at this angle meets the edge of the unit square: 30 degrees gives (1, 0.577) and
    // 60 degrees gives (0.577, 1).
    auto edgePoint = [](float deg) {
        if (deg <= 45.0f) return glm::vec2(1.0f, std::tan(glm::radians(deg)));
        return glm::vec2(std::tan(glm::radians(90.0f - deg)), 1.0f);
    };
    for (int q = 0; q < 4; ++q) {
        // The sweep may run past 360, and the shifted copy catches the part that wraps. From 270
        // with a sweep of 180, the plain pass fills the last quadrant and the shifted one the
        // first.
        for (float shift : {-360.0f, 0.0f}) {
            float lo = std::max(start + shift, 90.0f * static_cast<float>(q));
            float hi = std::min(start + shift + sweep, 90.0f * static_cast<float>(q + 1));
            if (hi - lo <= 1e-4f) continue;
            float a = lo - 90.0f * static_cast<float>(q), b = hi - 90.0f * static_cast<float>(q);
            // Centre, first edge point, square corner, second edge point. The corner is used only
            // when the arc passes 45 degrees; otherwise the second edge point is repeated and the
            // quad becomes a triangle.
            glm::vec2 local[4] = {glm::vec2(0.0f), edgePoint(a), (a < 45.0f && b > 45.0f) ? glm::vec2(1.0f) : edgePoint(b), edgePoint(b)};
            glm::vec2 pos[4], uv[4];
            for (int i = 0; i < 4; ++i) {
                glm::vec2 p = local[i];
                // Quarter turns carry the first quadrant's shape to the others: for q = 1, (1,
                // 0.2) becomes (-0.2, 1).
                glm::vec2 g = q == 0 ? p : q == 1 ? glm::vec2(-p.y, p.x) : q == 2 ? -p : glm::vec2(p.y, -p.x);
                glm::vec2 t = g * 0.5f + 0.5f;  // 0..1 across the rectangle
                pos[i] = Lerp(r.min(), r.max(), t);
                uv[i] = Lerp(uvLo, uvHi, t);
            }
            AddPolygon(list, tex, m, pos, uv, c);
        }
    }
}

void RawImage::Populate(UIDrawList& list, const glm::mat4& m, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    glm::vec4 c = DrawColor(groupAlpha);
    if (c.w <= 0.0f) return;
    Rect r = rt->rect();
    // The UV rectangle is given bottom-up; texture rows run top-down.
    glm::vec2 uvLo(_uv.x, 1.0f - _uv.y), uvHi(_uv.xMax(), 1.0f - _uv.yMax());
    AddQuad(list, _texture, m, r.min(), r.max(), uvLo, uvHi, c);
}

}  // namespace Engine
