/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, code and leftover
 * velocity. Limits are measured in the viewport's local space: ContentBounds gives the content's
 * box there and CalculateOffset the correction that brings it back in range. The paths that move
 * the content end in SetContentPosition, which holds locked axes and raises the change event. Drag
 * handlers place the content directly, while LateUpdate measures the drag speed and, after
 * release, runs the glide, the spring back and the clamp.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Distance the content moves per unit of wheel delta at a sensitivity of 1.
constexpr float WheelPixels = 30.0f;

// Damps a pull past the edge: the result keeps the sign of the stretch and approaches viewSize
// without reaching it. A stretch of 100 in a view of 400 gives about 48.
float RubberDelta(float overStretch, float viewSize) {
    return (1.0f - 1.0f / ((std::abs(overStretch) * 0.55f / viewSize) + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

// Falls back to the control's own rectangle when no viewport is set.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = _content.Get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    glm::vec3 corners[4];
    c->GetWorldCorners(corners);
    // The seeds lie far outside usual coordinates, so the first corner replaces both.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& p : corners) {
        glm::vec2 l = v->ScreenToLocal(glm::vec2(p));
        lo = glm::min(lo, l);
        hi = glm::max(hi, l);
    }
    return Rect::MinMax(lo, hi);
}

// Tests the content as if it had already moved by delta, without moving it. In a view from -200 to
// 200, content from -300 to 250 needs no correction; with a delta of -100 its top falls to 150 and
// the offset is 50. Locked axes and unrestricted movement give zero.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !viewport()) return offset;
    Rect view = viewport()->rect();
    Rect b = ContentBounds();
    glm::vec2 lo = b.min() + delta, hi = b.max() + delta;
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
        float viewLo = view.min()[i], viewHi = view.max()[i];
        float size = hi[i] - lo[i], viewSize = viewHi - viewLo;
        if (size <= viewSize) {
            // Short content sits at the top (or left) of the viewport.
            if (i == 1) offset[i] = viewHi - hi[i];
            else offset[i] = viewLo - lo[i];
        } else if (lo[i] > viewLo) {
            offset[i] = viewLo - lo[i];
        } else if (hi[i] < viewHi) {
            offset[i] = viewHi - hi[i];
        }
    }
    return offset;
}

// Listeners hear only of real changes, and after the move, so the value they get is the new one.
void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = _content.Get();
    if (!c) return;
    glm::vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        onValueChanged.Invoke(normalizedPosition());
    }
}

glm::vec2 ScrollRect::normalizedPosition() const {
    glm::vec2 n(0.0f);
    if (!viewport() || !_content) return n;
    Rect view = viewport()->rect();
    Rect b = ContentBounds();
    for (int i = 0; i < 2; ++i) {
        // The hidden length. Content 1000 high in a view of 400 hides 600; with the tops aligned
        // all of it lies below the view, giving 1. Content that fits has no range, so the result
        // is just 0 or 1.
        float extra = b.size()[i] - view.size()[i];
        if (extra <= 0.0f) n[i] = (b.min()[i] > view.min()[i]) ? 1.0f : 0.0f;
        else n[i] = (view.min()[i] - b.min()[i]) / extra;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* c = _content.Get();
    if (!c || !viewport()) return;
    Rect view = viewport()->rect();
    Rect b = ContentBounds();
    glm::vec2 pos = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
        float extra = b.size()[i] - view.size()[i];
        // Inverts normalizedPosition. The value is not limited to 0..1, and content that fits is
        // aligned to the low edge whatever n is.
        float wantedMin = view.min()[i] - n[i] * std::max(extra, 0.0f);
        pos[i] += wantedMin - b.min()[i];
    }
    SetContentPosition(pos);
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !_content || !viewport()) return;
    // From the press, so the content stays under the finger past the drag threshold.
    _pointerStart = viewport()->ScreenToLocal(e.pressPosition);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
    // Makes the next LateUpdate skip its speed measurement, so the jump that catches up with the
    // drag threshold does not count as a fling.
    _hasPrev = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !_content || !viewport()) return;
    glm::vec2 local = viewport()->ScreenToLocal(e.position);
    // Worked out from the start of the drag rather than added up per event, so damping at the edge
    // does not build up drift.
    glm::vec2 pos = _contentStart + (local - _pointerStart);
    glm::vec2 offset = CalculateOffset(pos - _content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = viewport()->rect();
        for (int i = 0; i < 2; ++i) {
            // pos is back in range here, and the damped stretch is taken off again to let it hang
            // over. A drag 100 past the edge of a 400 view shows as about 48.
            if (offset[i] != 0.0f) pos[i] -= RubberDelta(offset[i], view.size()[i]);
        }
    }
    SetContentPosition(pos);
}

// The velocity is kept, and LateUpdate carries the glide on from it.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!_content) return;
    glm::vec2 d = e.scrollDelta * WheelPixels * scrollSensitivity;
    // The wheel scrolls whichever way the view can move.
    if (vertical && !horizontal) d = {0.0f, d.y};
    // A plain vertical wheel also drives a view that only scrolls sideways.
    if (horizontal && !vertical && d.x == 0.0f) d = {d.y, 0.0f};
    glm::vec2 pos = _content->anchoredPosition() + glm::vec2(-d.x, -d.y);
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - _content->anchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c || !viewport()) return;
    float dt = Time::unscaledDeltaTime();
    // Also protects the division by dt further down.
    if (dt <= 0.0f) return;
    glm::vec2 pos = c->anchoredPosition();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
                // Spring back over about the elasticity time.
                float k = 1.0f - std::exp(-dt / std::max(elasticity, 0.01f) * 3.0f);
                pos[i] += offset[i] * k;
                _velocity[i] = 0.0f;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second: at 0.135, a speed
                // of 1000 falls to 135.
                _velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[i]) < 1.0f) _velocity[i] = 0.0f;
                pos[i] += _velocity[i] * dt;
            } else {
                _velocity[i] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            glm::vec2 clampOffset = CalculateOffset(pos - c->anchoredPosition());
            pos += clampOffset;
        }
        SetContentPosition(pos);
    }
    if (_dragging && inertia && _hasPrev) {
        glm::vec2 v = (c->anchoredPosition() - _prevPosition) / dt;
        // Blends towards the newest speed to smooth out jitter. The weight is capped at 1 so a
        // long frame cannot overshoot.
        _velocity = _velocity + (v - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    _prevPosition = c->anchoredPosition();
    _hasPrev = true;
}

}  // namespace Engine
