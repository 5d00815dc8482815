/*
 * Measures and places the children of rows, columns and grids, and fits an object to its own
 * content. CalculateLayoutInput adds up what the children ask for on one axis; SetLayout then
 * shares out the real rectangle and writes each child's anchors, size and position. Both passes go
 * through the same child list and, in rows and columns, the same ChildSizes, so totals and
 * placement agree. The horizontal axis must be laid out first, because the grid derives its row
 * count from its final width.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform* LayoutGroup::Rect_() const { return GetComponent<RectTransform>(); }

// Skips inactive children, those without a RectTransform and those that opt out of layout. The
// sibling order is kept and becomes the order of placement.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size) {
    int i = static_cast<int>(axis);
    glm::vec2 amin = child->anchorMin(), amax = child->anchorMax();
    // Children hang from the parent's top-left corner.
    amin[i] = amax[i] = i == 0 ? 0.0f : 1.0f;
    child->SetAnchors(amin, amax);
    glm::vec2 sd = child->sizeDelta();
    // With both anchors at one point on this axis, the size delta is the size itself.
    sd[i] = size;
    child->SetSizeDelta(sd);
    glm::vec2 ap = child->anchoredPosition();
    // pos runs right or down from the corner to the child's near edge, while the anchored position
    // refers to the pivot and y points up. With pos 10, size 40 and pivot 0.5, x becomes 30 and y
    // becomes -30.
    ap[i] = i == 0 ? pos + size * child->pivot().x : -pos - size * (1.0f - child->pivot().y);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, Axis axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child->rect().size()[static_cast<int>(axis)]);
}

float LayoutGroup::StartOffset(Axis a, float required) const {
    RectTransform* rt = Rect_();
    float available = rt ? rt->rect().size()[static_cast<int>(a)] : 0.0f;
    float surplus = available - required;
    float align = a == Axis::Horizontal ? AnchorX(childAlignment) : AnchorYDown(childAlignment);
    return PaddingStart(a) + surplus * align;
}

// ---------------------------------------------------------------- rows and columns

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, Axis axis, bool control, bool expand, float& min,
                                                 float& pref, float& flex) const {
    if (control) {
        min = LayoutUtility::MinSize(child, axis);
        pref = LayoutUtility::PreferredSize(child, axis);
        flex = LayoutUtility::FlexibleSize(child, axis);
    } else {
        min = pref = child->rect().size()[static_cast<int>(axis)];
        flex = 0.0f;
    }
    // Expansion gives even a child without flexible size one share of the spare room.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    bool along = (axis == Axis::Vertical) == _vertical;
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    float pad = PaddingTotal(axis);
    float totalMin = pad, totalPref = pad, totalFlex = 0.0f;
    auto children = Children();
    for (RectTransform* c : children) {
        float mn, pr, fl;
        ChildSizes(c, axis, control, expand, mn, pr, fl);
        // Sizes add up along the group's direction; across it, the largest child decides.
        if (along) {
            totalMin += mn + spacing;
            totalPref += pr + spacing;
            totalFlex += fl;
        } else {
            totalMin = std::max(totalMin, mn + pad);
            totalPref = std::max(totalPref, pr + pad);
            totalFlex = std::max(totalFlex, fl);
        }
    }
    if (along && !children.empty()) {
        // The loop added a gap after each child, including the last. Three children of 50 with
        // spacing 5 and padding 20 come to 180, not 185.
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    RectTransform* rt = Rect_();
    if (!rt) return;
    int i = static_cast<int>(axis);
    float size = rt->rect().size()[i];
    bool along = (axis == Axis::Vertical) == _vertical;
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    float align = axis == Axis::Horizontal ? AnchorX(childAlignment) : AnchorYDown(childAlignment);
    auto children = Children();
    if (!along) {
        float inner = size - PaddingTotal(axis);
        for (RectTransform* c : children) {
            float mn, pr, fl;
            ChildSizes(c, axis, control, expand, mn, pr, fl);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its min. With min 50 and preferred 120, an inner size of 200 gives 120,
            // or 200 if flexible; an inner size of 30 gives 50. The inner max keeps the upper
            // bound from falling below the lower one, which std::clamp does not allow.
            float childSize = std::clamp(inner, mn, fl > 0.0f ? std::max(inner, mn) : pr);
            if (!control) childSize = c->rect().size()[i];
            float start = PaddingStart(axis) + (inner - childSize) * align;
            if (control) SetChildAlongAxis(c, axis, start, childSize);
            else SetChildPositionAlongAxis(c, axis, start);
        }
        return;
    }
    // Totals from the calculate pass of this axis, padding and spacing included; that pass has to
    // come first.
    float minTotal = minSize(axis), prefTotal = preferredSize(axis), flexTotal = flexibleSize(axis);
    float pos = PaddingStart(axis);
    float itemFlexMultiplier = 0.0f;
    float minToPref = 0.0f;
    // Spare room goes to alignment only if no child is flexible; otherwise the children take it
    // up.
    if (flexTotal <= 0.0f && prefTotal < size) pos = StartOffset(axis, prefTotal - PaddingTotal(axis) + PaddingTotal(axis));
    // How far children grow from min to preferred. Size 150 between totals of 100 and 200 gives
    // 0.5, so a child with min 40 and preferred 80 gets 60. Below the min total it is 0, and the
    // children run over the edge.
    if (size < prefTotal && prefTotal > minTotal) minToPref = std::clamp((size - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f);
    else if (size >= prefTotal) minToPref = 1.0f;
    // Size per unit of flex: 300 available, 200 preferred and a total flex of 2 give 50.
    if (size > prefTotal && flexTotal > 0.0f) itemFlexMultiplier = (size - prefTotal) / flexTotal;
    for (RectTransform* c : children) {
        float mn, pr, fl;
        ChildSizes(c, axis, control, expand, mn, pr, fl);
        float childSize = mn + (pr - mn) * minToPref + fl * itemFlexMultiplier;
        if (control) SetChildAlongAxis(c, axis, pos, childSize);
        else {
            float own = c->rect().size()[i];
            // A child that keeps its own size is aligned within its slot, which is larger only by
            // its flexible share.
            SetChildPositionAlongAxis(c, axis, pos + (childSize - own) * align);
        }
        pos += childSize + spacing;
    }
}

// ---------------------------------------------------------------- grid

int GridLayoutGroup::Columns(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up so that the children fit in the given rows: 7 children in 3 rows need 3
        // columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    // n cells have only n - 1 gaps, so one extra spacing makes the division exact; the small
    // addend keeps rounding from losing a column. An inner width of 310 with cells of 90 and
    // spacing 20 gives 330 / 110 = 3.
    float inner = width - padding.left - padding.right + spacing.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    int count = static_cast<int>(Children().size());
    RectTransform* rt = Rect_();
    float width = rt ? rt->rect().width : 0.0f;
    if (axis == Axis::Horizontal) {
        // The final width is not known yet, so a flexible grid asks for a roughly square shape, 4
        // columns for 10 children, and accepts a single column as its min.
        int cols = constraint == Constraint::Flexible ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))))
                                                      : Columns(width, count);
        float pref = padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
        float min = constraint == Constraint::Flexible ? padding.left + padding.right + cellSize.x : pref;
        SetTotals(axis, min, pref, -1.0f);
    } else {
        // Uses the width set by the horizontal pass: 10 children in 3 columns need 4 rows.
        int cols = Columns(width, count);
        int rows = count == 0 ? 0 : (count + cols - 1) / cols;
        float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        SetTotals(axis, h, h, -1.0f);
    }
}

void GridLayoutGroup::SetLayout(Axis axis) {
    RectTransform* rt = Rect_();
    if (!rt) return;
    auto children = Children();
    int count = static_cast<int>(children.size());
    int cols = Columns(rt->rect().width, count);
    int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    // With fewer children than columns, only the occupied columns count, so alignment moves the
    // visible block.
    int usedCols = std::min(cols, count);
    float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float startX = StartOffset(Axis::Horizontal, blockW + padding.left + padding.right);
    float startY = StartOffset(Axis::Vertical, blockH + padding.top + padding.bottom);
    for (int k = 0; k < count; ++k) {
        // Fills row by row: with 3 columns, child 5 lands in column 2 of row 1, both counted from
        // 0.
        int col = k % cols, row = k / cols;
        if (axis == Axis::Horizontal) SetChildAlongAxis(children[static_cast<std::size_t>(k)], axis, startX + col * (cellSize.x + spacing.x), cellSize.x);
        else SetChildAlongAxis(children[static_cast<std::size_t>(k)], axis, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

// ---------------------------------------------------------------- fitter

void ContentSizeFitter::SetLayout(Axis axis) {
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    // The group's (or label's) own sizes were computed in this pass already.
    for (auto& c : gameObject()->components()) {
        // Runs again just before the sizes are read, so they match the rectangle as it is now,
        // such as a height that depends on the width.
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) e->CalculateLayoutInput(axis);
    }
    float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(rt, axis) : LayoutUtility::PreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Engine
