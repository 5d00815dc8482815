/*
 * Combines the groups on an object and its ancestors into one alpha, interactable or ray blocking
 * answer. The three queries share ForGroups, which walks upward until the callback returns false
 * or a group ignores its parents.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

namespace {

template <class F>
void ForGroups(const GameObject* go, F&& f) {
    // A null object visits nothing, so the queries return 1 or true.
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // The group that ignores its parents still counts itself: 0.5 under 0.8 gives 0.4, but
            // 0.5 if the inner one ignores parents.
            if (!f(*g) || g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1.0f;
    ForGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* go) {
    bool result = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) result = false;
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* go) {
    bool result = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) result = false;
        return result;
    });
    return result;
}

}  // namespace Engine
