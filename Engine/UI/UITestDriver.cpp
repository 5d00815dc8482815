/*
 * Finds widgets by name and plays pointer and key events on them. Find lays out the canvases and
 * searches them in draw order, ScreenCenter turns the result into a point, and Reachable raycasts
 * there to make sure the widget itself would be hit. Only then do Click and DragBy send events;
 * Drag and Type are built on those two.
 */
#include "Engine/UI/UITestDriver.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

int UITestDriver::pointerId = -1;

namespace {

// Depth first, parent before children. An inactive object ends the search of its whole subtree.
GameObject* FindUnder(Transform& t, const std::string& name) {
    GameObject* go = t.gameObject();
    if (!go->activeSelf()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* child : t.children()) {
        if (GameObject* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

// The first active object along a path of names, each found anywhere below the last.
GameObject* FindPath(Transform& t, const std::string& path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return FindUnder(t, path);
    GameObject* go = t.gameObject();
    if (!go->activeSelf()) return nullptr;
    // A name match whose remainder is not found does not end the search. For "Shop/Buy", a first
    // Shop without a Buy is passed over and a later Shop can still match.
    if (go->name() == path.substr(0, slash)) {
        if (GameObject* found = FindPath(t, path.substr(slash + 1))) return found;
    }
    for (Transform* child : t.children()) {
        if (GameObject* found = FindPath(*child, path)) return found;
    }
    return nullptr;
}

bool Reachable(GameObject* target, glm::vec2 at, const std::string& name) {
    RaycastResult hit;
    if (!UISystem::Raycast(at, hit)) {
        Log::Warning("UI driver: nothing to hit at " + name);
        return false;
    }
    // A hit on a descendant counts as well, such as the label inside a button.
    if (hit.gameObject == target || hit.gameObject->transform().IsChildOf(&target->transform())) return true;
    Log::Warning("UI driver: " + name + " is covered by " + hit.gameObject->name());
    return false;
}

}  // namespace

EventSystem& UITestDriver::Events() {
    // Looked up on each call rather than kept, so a replaced event system is picked up.
    if (EventSystem* es = EventSystem::current()) return *es;
    GameObject* go = GameObject::Create("EventSystem");
    return *go->AddComponent<EventSystem>();
}

GameObject* UITestDriver::Find(const std::string& name) {
    // Brings rectangles up to date even when no frame has run since the UI changed.
    UISystem::UpdateLayout();
    for (Canvas* c : UISystem::DrawOrder()) {
        if (GameObject* go = FindPath(c->transform(), name)) return go;
    }
    return nullptr;
}

bool UITestDriver::ScreenCenter(const std::string& name, glm::vec2& out) {
    GameObject* go = Find(name);
    RectTransform* rt = RectOf(go);
    if (!rt) {
        Log::Warning("UI driver: no widget named " + name);
        return false;
    }
    out = rt->screenRect().center();
    return true;
}

bool UITestDriver::Click(const std::string& name) {
    glm::vec2 at;
    // ScreenCenter has to run first because it fills the point that Reachable tests.
    if (!ScreenCenter(name, at) || !Reachable(Find(name), at, name)) return false;
    EventSystem& es = Events();
    // The move puts the pointer over the widget before the press, as a real pointer would arrive.
    es.PointerMove(pointerId, at);
    es.PointerDown(pointerId, at);
    es.PointerUp(pointerId, at);
    return true;
}

bool UITestDriver::DragBy(const std::string& name, glm::vec2 delta, int steps) {
    glm::vec2 at;
    if (!ScreenCenter(name, at) || !Reachable(Find(name), at, name)) return false;
    EventSystem& es = Events();
    es.PointerMove(pointerId, at);
    es.PointerDown(pointerId, at);
    // At least one step, which also keeps the division below from dividing by zero. A delta of
    // (100, 0) in 5 steps moves to 20, 40, 60, 80 and 100 from the start.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) es.PointerMove(pointerId, at + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    es.PointerUp(pointerId, at + delta);
    return true;
}

bool UITestDriver::Drag(const std::string& from, const std::string& to, int steps) {
    glm::vec2 a, b;
    if (!ScreenCenter(from, a) || !ScreenCenter(to, b)) return false;
    // Both centres are read before the press. Only the source is checked for being covered; the
    // target merely has to exist.
    return DragBy(from, b - a, steps);
}

bool UITestDriver::Type(const std::string& name, const std::string& text, bool submit) {
    // The click comes first to give the field focus. True means the events were sent, not that the
    // field accepted the text.
    if (!Click(name)) return false;
    EventSystem& es = Events();
    es.Text(text);
    if (submit) es.Key("enter");
    return true;
}

void UITestDriver::Key(const std::string& key) { Events().Key(key); }

bool UITestDriver::Hovered(const std::string& name) {
    const PointerEventData* d = Events().pointer(pointerId);
    if (!d) return false;
    // Compares plain object names, so a "Parent/Child" path does not match here. Null entries are
    // skipped.
    for (auto& h : d->hovered) {
        if (h && h->name() == name) return true;
    }
    return false;
}

}  // namespace Engine
