/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position on
 * the object's Transform. Setters first fold outside moves of the Transform into the anchored
 * position through Sync, then change their value and end in Apply, which writes the Transform.
 * Sizes are worked out lazily in rect(), which asks the parent's rectangle in turn and caches the
 * result under a shared generation counter. Changes to anchors, pivot or size raise that counter;
 * a pure move does not. parts() keeps a sorted view of the object's components.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include <algorithm>
#include <typeinfo>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectMask2D.h"

namespace Engine {

void RectTransform::Awake() { Apply(); }

// The lookup is repeated when the Transform's parent changes, and also while a parent exists but
// the cached reference is empty, so a rect transform added to the parent later is still found.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (p != _cachedParentTransform || (p && !_cachedParent)) {
        _cachedParentTransform = p;
        _cachedParent = Ref<RectTransform>(p ? Of(p->gameObject()) : nullptr);
    }
    return _cachedParent.Get();
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

// Before the first Apply there is no written position to compare with, so nothing is folded in.
// Afterwards, if Apply wrote x = 10 and a tween moved the Transform to 15, the anchored position
// gains 5 and 15 becomes the new baseline, so the same move is not counted twice.
void RectTransform::Sync() const {
    if (!_written) return;
    glm::vec2 local(transform().localPosition());
    if (local != _writtenLocal) {
        _anchoredPosition += local - _writtenLocal;
        _writtenLocal = local;
    }
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

Rect RectTransform::rect() const {
    if (_cachedGeneration == s_generation && _cachedParentTransform == transform().parent()) return _cachedRect;
    glm::vec2 parentSize(0.0f);
    if (auto* p = parentRect()) parentSize = p->rect().size();
    // The anchors take a share of the parent and sizeDelta is added to it. With anchors 0 and 1, a
    // parent 200 wide and a sizeDelta of -20, the width is 180; a pivot of 0.5 then puts xMin at
    // -90. Without a parent rectangle the size is sizeDelta alone.
    glm::vec2 size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    _cachedRect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _cachedGeneration = s_generation;
    return _cachedRect;
}

void RectTransform::SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchoredPosition) {
    Sync();
    // The counter is shared, so raising it makes every cached rectangle stale. Skipping it when
    // only the position changes keeps those caches useful.
    if (anchorMin != _anchorMin || anchorMax != _anchorMax || sizeDelta != _sizeDelta) ++s_generation;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
    Apply();
}

void RectTransform::Apply() {
    Sync();
    Rect parent{};
    if (auto* p = parentRect()) parent = p->rect();
    glm::vec2 lo = parent.min() + _anchorMin * parent.size();
    glm::vec2 hi = parent.min() + _anchorMax * parent.size();
    // The pivot also picks the reference point between the two anchors. In a parent spanning -100
    // to 100 with both anchors at 0, the reference is -100, and an anchored position of 10 gives a
    // local position of -90.
    glm::vec2 reference = lo + (hi - lo) * _pivot;
    glm::vec2 local = reference + _anchoredPosition;
    glm::vec3 current = transform().localPosition();
    // Depth is kept from the Transform, since the layout only decides x and y.
    transform().SetLocalPosition(glm::vec3(local, current.z));
    _writtenLocal = local;
    _written = true;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    Sync();
    ++s_generation;
    _anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Sync();
    ++s_generation;
    _anchorMax = v;
    Apply();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    ++s_generation;
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}
void RectTransform::SetPivot(glm::vec2 v) {
    Sync();
    ++s_generation;
    _pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Sync must come before the assignment. Otherwise the Sync inside Apply would add a pending
    // outside move on top of the new value.
    Sync();
    _anchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Sync();
    ++s_generation;
    _sizeDelta = v;
    Apply();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

// Moves the lower-left edges and leaves offsetMax where it was. With sizeDelta 100, pivot 0.5 and
// position 0, offsetMin is -50; setting it to -30 gives a delta of 20, a sizeDelta of 80 and a
// position of 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    glm::vec2 delta = v - offsetMin();
    _sizeDelta -= delta;
    ++s_generation;
    SetAnchoredPosition(anchoredPosition() + delta * (glm::vec2(1.0f) - _pivot));
}

// The mirror case: the size grows by the delta and the position shifts by the pivot's share of it,
// which holds offsetMin still.
void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 delta = v - offsetMax();
    _sizeDelta += delta;
    ++s_generation;
    SetAnchoredPosition(anchoredPosition() + delta * _pivot);
}

void RectTransform::Stretch() {
    Sync();
    ++s_generation;
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _sizeDelta = glm::vec2(0.0f);
    _anchoredPosition = glm::vec2(0.0f);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    glm::vec2 parentSize(0.0f);
    if (auto* p = parentRect()) parentSize = p->rect().size();
    // Solves the size formula of rect() for sizeDelta. For a size of 250 in a parent of 400 with
    // anchors 0 and 0.5, the anchors already give 200, so sizeDelta becomes 50.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    ++s_generation;
    Apply();
}

void RectTransform::GetWorldCorners(glm::vec3 (&corners)[4]) const {
    Rect r = rect();
    glm::mat4 m = transform().localToWorldMatrix();
    glm::vec2 pts[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(pts[i], 0.0f, 1.0f));
}

// For a rotated object these bounds are larger than the rectangle itself, so they suit rough
// placement rather than exact hits.
Rect RectTransform::screenRect() const {
    glm::vec3 c[4];
    GetWorldCorners(c);
    glm::vec2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    return glm::vec2(transform().worldToLocalMatrix() * glm::vec4(screenPoint, 0.0f, 1.0f));
}

// The test runs in local space, so rotation and scale are respected.
bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

RectTransform* CreateUIObject(std::string name, RectTransform* parent, bool active) {
    GameObject* go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr, active);
    return go->AddComponent<RectTransform>();
}

}  // namespace Engine

namespace Engine {

RectTransform* RectTransform::Of(const GameObject* go) {
    if (!go) return nullptr;
    // Looks for the exact type first; the general lookup is only the fallback.
    for (auto& c : go->components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    }
    return go->GetComponent<RectTransform>();  // a subclass, should one exist
}

// The cached lists are reused while the components are the same pointers in the same order and
// their life tokens have not expired. The token catches a new component created at the address of
// a destroyed one. The returned reference is to a member that a later rebuild overwrites.
const UIParts& RectTransform::parts() const {
    const auto& comps = gameObject()->components();
    bool same = comps.size() == _parts.components.size();
    for (std::size_t i = 0; same && i < comps.size(); ++i) {
        same = comps[i].get() == _parts.components[i] && !_parts.lives[i].expired();
    }
    if (same) return _parts;
    UIParts p;
    std::size_t selfControllers = 0;
    for (auto& owned : comps) {
        Component* c = owned.get();
        p.components.push_back(c);
        p.lives.push_back(c->LifeToken());
        if (auto* g = dynamic_cast<Graphic*>(c)) p.graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) p.groups.push_back(g);
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) p.elements.emplace_back(e, c);
        if (auto* l = dynamic_cast<ILayoutController*>(c)) {
            p.controllers.emplace_back(l, c);
            if (l->controlsSelf()) {
                // Moves the controller just added to the end of the self-controlling ones at the
                // front, keeping the order within both groups: A, S1, B, S2 ends up as S1, S2, A,
                // B.
                std::rotate(p.controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers++), p.controllers.end() - 1, p.controllers.end());
            }
        }
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && !p.canvas) p.canvas = cv;
        if (dynamic_cast<RectMask2D*>(c) && !p.mask) p.mask = c;
    }
    _parts = std::move(p);
    return _parts;
}

}  // namespace Engine
