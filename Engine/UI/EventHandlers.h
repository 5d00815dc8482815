// What the event system tells UI components. A component implements the handler
// interfaces it cares about; pointer events go to the first object up the hierarchy
// from the one under the pointer that handles them.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

enum class MoveDirection { Left, Up, Right, Down, None };

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
};

struct PointerEventData : BaseEventData {
    int pointerId = -1;  // -1 the mouse, touches by finger id from 0
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // under the pointer
    Ref<GameObject> pointerPress;     // took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // was under the pointer at the press
    Ref<GameObject> pointerDrag;      // being dragged
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = -1.0f;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData& e) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData& e) = 0; };
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(AxisEventData& e) = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(BaseEventData& e) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(BaseEventData& e) = 0; };
// Keyboard input for the selected object (text fields). Returns true when it took the key.
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    virtual bool OnKey(const std::string& key) = 0;
    virtual void OnText(const std::string& utf8) = 0;
    virtual bool editing() const = 0;
};

namespace ExecuteEvents {

// Runs f on every active, enabled handler of type H on the object; true when there was one.
template <class H, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy()) return false;
    Ref<GameObject> alive(go);
    bool any = false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    }
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        f(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

template <class H>
bool Handles(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// The first object from go upwards that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        if (Handles<H>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Runs the event on the first handler up the hierarchy; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, std::forward<F>(f));
    return target;
}

}  // namespace ExecuteEvents

}  // namespace Engine
