/*
 * Turns pointer presses, drags and navigation moves into a value, and shows that value by moving
 * the anchors of an optional fill and handle. Pointer input becomes a fraction of the track in
 * UpdateDrag, and a navigation move becomes a step; both end in Set, which limits the value,
 * redraws and then tells listeners.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace Engine {

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below.
    if (_max == _min) return 0.0f;
    // Swapped bounds work too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its low bound first, and the setters allow a minimum above the maximum.
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = std::clamp(v, lo, hi);
    if (_whole) v = std::round(v);
    // Compared after limiting, so dragging on past an end does not notify again.
    bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = _fill.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reversed()) lo[a] = 1.0f - n;
        else hi[a] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handle.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet at one point along the axis, while the other axis stays stretched from
        // 0 to 1.
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Measured across the area the fill or handle moves in.
    RectTransform* area = nullptr;
    if (RectTransform* h = _handle.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = _fill.Get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->rect();
    glm::vec2 local = area->ScreenToLocal(e.position);
    int a = axis();
    float size = r.size()[a];
    if (size <= 0.0f) return;
    // With r.min at -100 and a size of 200, a local position of 50 gives 0.75, or 0.25 when
    // reversed.
    float n = std::clamp((local[a] - r.min()[a]) / size, 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    float step = _whole ? 1.0f : (_max - _min) * 0.1f;
    bool horizontal = axis() == 0;
    int sign = 0;
    if (horizontal && e.moveDir == MoveDirection::Left) sign = -1;
    if (horizontal && e.moveDir == MoveDirection::Right) sign = 1;
    if (!horizontal && e.moveDir == MoveDirection::Down) sign = -1;
    if (!horizontal && e.moveDir == MoveDirection::Up) sign = 1;
    if (sign == 0) {
        Selectable::OnMove(e);
        return;
    }
    if (reversed()) sign = -sign;
    SetValue(_value + step * static_cast<float>(sign));
    // The move is used up even at an end of the range, where the value stays put.
    e.Use();
}

}  // namespace Engine
