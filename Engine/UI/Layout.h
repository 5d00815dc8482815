// The layout contract. Elements report min, preferred and flexible sizes per axis
// (computed children first); controllers then set sizes and positions, parents
// first. The canvas runs the horizontal axis before the vertical one, so a wrapped
// label's preferred height is known for its final width.
#pragma once

#include "Engine/UI/UIGeometry.h"

namespace Engine {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
    virtual float minSize(Axis axis) const = 0;        // -1: no opinion
    virtual float preferredSize(Axis axis) const = 0;  // -1: no opinion
    virtual float flexibleSize(Axis axis) const = 0;   // -1: no opinion
    virtual int layoutPriority() const { return 0; }
    virtual bool ignoreLayout() const { return false; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(Axis axis) = 0;
    // Controllers of their own size (fitters) run before those of their children.
    virtual bool controlsSelf() const { return false; }
};

// The winning values of the layout elements on one object (highest priority first).
struct LayoutUtility {
    static float MinSize(const RectTransform* rt, Axis axis);
    static float PreferredSize(const RectTransform* rt, Axis axis);  // at least the min size
    static float FlexibleSize(const RectTransform* rt, Axis axis);
    static bool IgnoresLayout(const RectTransform* rt);
};

}  // namespace Engine
