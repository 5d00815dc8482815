/*
 * Lays out a canvas's tree, turns it into draw list entries and finds the graphics under a
 * pointer. Each of the three walks goes depth first, parents before children, and skips inactive
 * objects. Populate and Raycast build every matrix from the parent's on the way down, so positions
 * come out in screen pixels. Both pass over nested canvases that are disabled or override sorting;
 * an overriding one is handled by calls on itself. Layout has to run first for the other two to
 * see current sizes.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

// Applied to a point from right to left: scale, then rotation, then translation, so the scale
// doesn't stretch the offset.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { _registration = UISystem::Register(this); }
void Canvas::OnDisable() { UISystem::Unregister(this); }

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

// Looks for a Canvas on any ancestor without asking whether it is enabled, so disabling an outer
// canvas doesn't turn a nested one into a root.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) {
        return _constantScale > 0.0f ? _constantScale : 1.0f;
    }
    // At least one pixel, which keeps the logarithms finite when the screen reports a size of
    // zero.
    float w = static_cast<float>(std::max(Screen::width(), 1));
    float h = static_cast<float>(std::max(Screen::height(), 1));
    // Blend in log space so width and height matches are symmetric.
    float logW = std::log2(w / _referenceResolution.x);
    float logH = std::log2(h / _referenceResolution.y);
    // With a 1920x1080 reference, a 3840x1080 screen and a match of 0.5, logW is 1 and logH is 0,
    // giving 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * std::clamp(_match, 0.0f, 1.0f));
}

// The canvas's own object is never skipped, or an overriding canvas could not draw itself.
bool Canvas::SkipsNested(const GameObject& go) const {
    if (&go == gameObject()) return false;
    auto* c = go.GetComponent<Canvas>();
    return c && (!c->enabled() || c->overrideSorting());
}

// ---------------------------------------------------------------- layout

void Canvas::CollectLayout(Transform& t) {
    GameObject& go = *t.gameObject();
    if (!go.activeSelf()) return;
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return;
    if (&go != gameObject()) {
        auto* nested = go.GetComponent<Canvas>();
        // Only disabled nested canvases are left out of layout; overriding ones stay in, unlike in
        // drawing.
        if (nested && !nested->enabled()) return;
    }
    LayoutNode node{rt, static_cast<std::uint32_t>(_elements.size()), 0, static_cast<std::uint32_t>(_controllers.size()), 0};
    std::size_t selfControllers = _controllers.size();
    for (auto& c : go.components()) {
        if (!c->enabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) _elements.push_back(e);
        if (auto* l = dynamic_cast<ILayoutController*>(c.get())) {
            _controllers.push_back(l);
            // Moves a controller that controls itself ahead of the object's others, keeping
            // arrival order: [A, B] plus such an S becomes [S, A, B], and a second one lands right
            // behind S.
            if (l->controlsSelf()) std::rotate(_controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers++),
                                               _controllers.end() - 1, _controllers.end());
        }
    }
    node.elementCount = static_cast<std::uint32_t>(_elements.size()) - node.firstElement;
    node.controllerCount = static_cast<std::uint32_t>(_controllers.size()) - node.firstController;
    _nodes.push_back(node);
    for (Transform* child : t.children()) CollectLayout(*child);
}

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (isRootCanvas()) {
        float s = scaleFactor();
        glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        if (rt->anchorMin() != glm::vec2(0.0f) || rt->anchorMax() != glm::vec2(0.0f)) rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot(glm::vec2(0.5f));
        // The size is in canvas units: a 1920x1080 screen at scale 1.5 gives 1280x720, which the
        // local scale brings back to 1920x1080.
        rt->SetSizeDelta(screen / s);
        transform().SetLocalScale(glm::vec3(s, s, 1.0f));
        transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        rt->SetAnchoredPosition(screen * 0.5f);
    }
    // Refilled on each call because the lists hold raw pointers, which go stale when components
    // are removed.
    _nodes.clear();
    _elements.clear();
    _controllers.clear();
    CollectLayout(transform());
    // Horizontal finishes before vertical begins, so heights can depend on settled widths.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Nodes are stored parents first, so this reverse walk measures children before their
        // parents, and the forward walk below lays out parents before their children.
        for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
            for (std::uint32_t i = 0; i < it->elementCount; ++i) _elements[it->firstElement + i]->CalculateLayoutInput(axis);
        }
        for (auto& n : _nodes) {
            for (std::uint32_t i = 0; i < n.controllerCount; ++i) _controllers[n.firstController + i]->SetLayout(axis);
        }
    }
    for (auto& n : _nodes) n.rect->Apply();
}

// ---------------------------------------------------------------- drawing

namespace {

// Starts at the parent because PopulateNode multiplies in the canvas's own groups; starting at the
// canvas would count them twice.
float StartAlpha(const Canvas& c) {
    Transform* p = c.transform().parent();
    return p ? CanvasGroup::AlphaOf(p->gameObject()) : 1.0f;
}

// Clip rectangles are axis-aligned, so a rotated mask gets the box around its four corners.
Rect ScreenBounds(const glm::mat4& m, const Rect& r) {
    glm::vec2 pts[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& p : pts) {
        glm::vec2 s(m * glm::vec4(p, 0.0f, 1.0f));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

void Canvas::Populate(UIDrawList& list) {
    if (!isActiveAndEnabled()) return;
    Transform* p = transform().parent();
    // A root canvas ignores the transforms above it and works directly in screen pixels.
    glm::mat4 parent = (p && !isRootCanvas()) ? p->localToWorldMatrix() : glm::mat4(1.0f);
    PopulateNode(transform(), parent, StartAlpha(*this), list);
}

void Canvas::PopulateNode(Transform& t, const glm::mat4& parent, float alpha, UIDrawList& list) {
    GameObject& go = *t.gameObject();
    if (!go.activeSelf() || SkipsNested(go)) return;
    glm::mat4 m = parent * LocalMatrix(t);
    bool clip = false;
    Graphic* graphics[4];
    int graphicCount = 0;
    // Components are scanned before anything is drawn, so a CanvasGroup affects the object's
    // graphics wherever it sits in the list.
    for (auto& c : go.components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
        } else if (auto* gr = dynamic_cast<Graphic*>(comp)) {
            if (graphicCount < 4) graphics[graphicCount++] = gr;
        } else if (dynamic_cast<RectMask2D*>(comp)) {
            clip = true;
        }
    }
    // Drawn before the clip is pushed, so a mask cuts its children but not its own graphics.
    for (int i = 0; i < graphicCount; ++i) graphics[i]->Populate(list, m, alpha);
    if (clip) {
        if (auto* rt = go.GetComponent<RectTransform>()) list.PushClip(ScreenBounds(m, rt->rect()));
    }
    for (Transform* child : t.children()) PopulateNode(*child, m, alpha, list);
    if (clip) list.PopClip();
}

// ---------------------------------------------------------------- pointer rays

void Canvas::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    if (!isActiveAndEnabled()) return;
    Transform* p = transform().parent();
    // RaycastNode sees only the groups from this canvas down, so those above are asked here.
    if (p && !CanvasGroup::BlocksRaycastsOf(p->gameObject())) return;
    glm::mat4 parent = (p && !isRootCanvas()) ? p->localToWorldMatrix() : glm::mat4(1.0f);
    int depth = 0;
    RaycastNode(transform(), parent, screenPoint, out, depth);
}

void Canvas::RaycastNode(Transform& t, const glm::mat4& parent, glm::vec2 point, std::vector<RaycastResult>& out, int& depth) {
    GameObject& go = *t.gameObject();
    if (!go.activeSelf() || SkipsNested(go)) return;
    glm::mat4 m = parent * LocalMatrix(t);
    RectTransform* rt = go.GetComponent<RectTransform>();
    bool inside = false;
    glm::vec2 local(0.0f);
    if (rt) {
        // Takes the screen point back into the object's own space, so the rect test holds under
        // rotation and scale.
        local = glm::vec2(glm::inverse(m) * glm::vec4(point, 0.0f, 1.0f));
        inside = rt->rect().Contains(local);
    }
    for (auto& c : go.components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            if (!g->blocksRaycasts()) return;  // the subtree lets rays through
        } else if (dynamic_cast<RectMask2D*>(comp)) {
            if (!inside) return;
        }
    }
    for (auto& c : go.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget()) continue;
        // Counted even on a miss and shared by the whole walk, so a later graphic gets a higher
        // depth and a child comes in front of its parent.
        ++depth;
        if (inside && g->IsRaycastLocationValid(local)) {
            out.push_back(RaycastResult{&go, g, this, point, _sortingOrder, depth});
        }
    }
    for (Transform* child : t.children()) RaycastNode(*child, m, point, out, depth);
}

}  // namespace Engine
