// Layout of children: in a column, a row or a grid, with padding, spacing and the
// alignment of the block. Layout elements override what children report; a content
// size fitter sizes an object to what its layout needs (scroll contents).
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/Layout.h"

namespace Engine {

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutElement : public Component, public ILayoutElement {
public:
    // -1 leaves a value to the other elements of the object.
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
    bool ignore = false;
    int priority = 1;

    float minSize(Axis a) const override { return a == Axis::Horizontal ? minWidth : minHeight; }
    float preferredSize(Axis a) const override { return a == Axis::Horizontal ? preferredWidth : preferredHeight; }
    float flexibleSize(Axis a) const override { return a == Axis::Horizontal ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minSize(Axis a) const override { return _min[static_cast<int>(a)]; }
    float preferredSize(Axis a) const override { return _preferred[static_cast<int>(a)]; }
    float flexibleSize(Axis a) const override { return _flexible[static_cast<int>(a)]; }
    int layoutPriority() const override { return 0; }

protected:
    // The children that take part, in sibling order.
    std::vector<class RectTransform*> Children() const;
    // Places a child along one axis, measured from the parent's top-left.
    static void SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform* child, Axis axis, float pos);
    float PaddingTotal(Axis a) const { return a == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom; }
    float PaddingStart(Axis a) const { return a == Axis::Horizontal ? padding.left : padding.top; }
    // Offset of a block of this size inside the rectangle, by the alignment.
    float StartOffset(Axis a, float requiredWithPadding) const;
    void SetTotals(Axis a, float min, float preferred, float flexible) {
        _min[static_cast<int>(a)] = min;
        _preferred[static_cast<int>(a)] = preferred;
        _flexible[static_cast<int>(a)] = flexible;
    }
    class RectTransform* Rect_() const;

private:
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
};

// A row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void ChildSizes(RectTransform* child, Axis axis, bool control, bool expand, float& min, float& pref, float& flex) const;
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Fixed-size cells filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    int Columns(float width, int count) const;
};

// Sizes its own rectangle to its minimum or preferred layout size.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(Axis axis) override;
    bool controlsSelf() const override { return true; }
};

}  // namespace Engine
