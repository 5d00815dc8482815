/*
 * Holds the registered canvases and runs them through the frame. The begin-frame hook lays them
 * out and then processes input; at render BuildDrawList lays them out again and fills the shared
 * list. DrawOrder does the filtering and sorting for layout, drawing and raycasts alike, so what
 * is hit first is what was painted last.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>

#include "Engine/Rendering/Renderer.h"
#include "Engine/Tween/RuntimeHook.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UIRenderPass.h"

namespace Engine {

namespace {

// The canvas pointers are not owned: a canvas has to be unregistered before it is destroyed.
struct State {
    std::vector<Canvas*> canvases;
    std::uint64_t next = 0;
    UIDrawList list;
    RuntimeHook hook;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::uint64_t UISystem::Register(Canvas* canvas) {
    auto& s = S();
    EnsureHooked();
    // Registering a canvas twice keeps one entry but still returns a new, higher number.
    if (std::find(s.canvases.begin(), s.canvases.end(), canvas) == s.canvases.end()) s.canvases.push_back(canvas);
    return ++s.next;
}

void UISystem::Unregister(Canvas* canvas) { std::erase(S().canvases, canvas); }

std::vector<Canvas*> UISystem::DrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : S().canvases) {
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting())) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // Equal sorting orders fall back to registration order, so the later canvas ends up in
        // front.
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->registrationOrder() < b->registrationOrder();
    });
    return out;
}

void UISystem::UpdateLayout() {
    for (Canvas* c : DrawOrder()) {
        if (c->isRootCanvas()) c->UpdateLayout();
    }
}

const UIDrawList& UISystem::BuildDrawList() {
    auto& s = S();
    s.list.Clear();
    auto order = DrawOrder();
    // Every root is laid out before the first Populate, so no canvas is drawn from a half-updated
    // layout.
    for (Canvas* c : order) {
        if (c->isRootCanvas()) c->UpdateLayout();
    }
    for (Canvas* c : order) c->Populate(s.list);
    return s.list;
}

const UIDrawList& UISystem::drawList() { return S().list; }

void UISystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    auto order = DrawOrder();
    // Front canvas first; within a canvas the last drawn is in front.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        std::size_t start = out.size();
        (*it)->Raycast(screenPoint, out);
        // Reverses only the hits this canvas added; those of canvases further in front keep their
        // places. Hits A, B appended after X give X, B, A.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    }
}

bool UISystem::Raycast(glm::vec2 screenPoint, RaycastResult& front) {
    static thread_local std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    if (hits.empty()) return false;
    // front is written only on a hit; on a miss the caller's value stays as it was.
    front = hits.front();
    return true;
}

void UISystem::EnsureHooked() {
    S().hook.Ensure([](Runtime& r, std::vector<Subscription>& subs) {
        subs.push_back(r.onBeginFrame.Subscribe([] {
            // Layout comes first so that input is tested against this frame's rectangles.
            UpdateLayout();
            if (EventSystem* es = EventSystem::current()) es->Process();
        }));
        // With a renderer the pipeline's UI pass builds and draws the list.
        subs.push_back(r.onRender.Subscribe([] {
            if (Renderer::Current()) return;
            BuildDrawList();
        }));
    });
    UIRenderPass::Install();
}

}  // namespace Engine
