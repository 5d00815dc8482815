/*
 * Reduces the layout elements on one object to a single min, preferred or flexible size. Each size
 * is decided on its own, so different components may supply the min and the preferred value.
 */
#include "Engine/UI/Layout.h"

#include <algorithm>

#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

template <class F>
float Winning(const RectTransform* rt, F&& get, float fallback) {
    // Negative values mean no opinion and are skipped; if none is left, the fallback stands.
    // Higher priority wins outright and equal priority takes the larger: 50 and 80 at priority 0
    // give 80, but a 30 at priority 1 beats both.
    float best = fallback;
    int bestPriority = -1000000;
    for (auto& c : rt->gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !c->enabled()) continue;
        float v = get(*e);
        if (v < 0.0f) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform* rt, Axis axis) {
    return Winning(rt, [axis](const ILayoutElement& e) { return e.minSize(axis); }, 0.0f);
}

float LayoutUtility::PreferredSize(const RectTransform* rt, Axis axis) {
    float pref = Winning(rt, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }, 0.0f);
    return std::max(MinSize(rt, axis), pref);
}

float LayoutUtility::FlexibleSize(const RectTransform* rt, Axis axis) {
    return Winning(rt, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    for (auto& c : rt->gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (e && c->enabled() && e->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine
