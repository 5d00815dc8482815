// A sprite drawn in its rectangle: whole (simple), nine-sliced by the sprite's border,
// or filled part-way horizontally, vertically or radially (progress bars, cooldowns).
// Without a sprite it is a plain coloured rectangle.
#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

class Image : public Graphic, public ILayoutElement {
public:
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr s) { _sprite = std::move(s); }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin o) { _fillOrigin = o; }
    bool fillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool v) { _clockwise = v; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    // Sets the rectangle to the sprite's size in pixels.
    void SetNativeSize();

    void Populate(UIDrawList& list, const glm::mat4& toScreen, float groupAlpha) override;

    float minSize(Axis) const override { return 0.0f; }
    float preferredSize(Axis axis) const override;
    float flexibleSize(Axis) const override { return -1.0f; }

private:
    void PopulateSliced(UIDrawList& list, const glm::mat4& m, const Rect& r, const glm::vec4& c);
    void PopulateFilled(UIDrawList& list, const glm::mat4& m, const Rect& r, const glm::vec4& c);

    SpritePtr _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    FillOrigin _fillOrigin = 0;
    bool _clockwise = true;
    bool _preserveAspect = false;
};

// A whole texture (or a UV rectangle of it), without sprite data.
class RawImage : public Graphic {
public:
    TextureId texture() const { return _texture; }
    void SetTexture(TextureId t) { _texture = t; }
    Rect uvRect() const { return _uv; }
    void SetUvRect(Rect r) { _uv = r; }
    void Populate(UIDrawList& list, const glm::mat4& toScreen, float groupAlpha) override;

private:
    TextureId _texture = 0;
    Rect _uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
