// The rectangle of a UI object, placed relative to its parent's rectangle by anchors
// and a pivot. It drives the object's Transform: the local position is the pivot's
// place in the parent (relative to the parent's pivot), so world positions of UI
// objects are screen pixels. Moving the Transform directly (tweens, drag) is folded
// back into the anchored position.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    // Edges relative to the anchors (lower-left and upper-right).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Anchors to the parent's corners with zero offsets.
    void Stretch();

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(glm::vec3 (&corners)[4]) const;
    // Axis-aligned screen bounds of the world corners.
    Rect screenRect() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;

    RectTransform* parentRect() const;
    // The nearest canvas above (or on) this object, and the root canvas.
    Canvas* canvas() const;

    // Writes the pivot's place into the Transform; the canvas does this every layout.
    void Apply();

    void Awake() override;

private:
    void Sync() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    mutable glm::vec2 _writtenLocal{0.0f};  // what Apply last wrote to the Transform
    mutable bool _written = false;
};

// A new UI object with a rect transform under a parent (may be null).
RectTransform* CreateUIObject(std::string name, RectTransform* parent = nullptr, bool active = true);
inline RectTransform* RectOf(const GameObject* go);

}  // namespace Engine

#include "Engine/Core/GameObject.h"

namespace Engine {
inline RectTransform* RectOf(const GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }
}  // namespace Engine
