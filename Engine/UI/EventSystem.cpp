/*
 * Turns raw input into calls on UI handler interfaces. Subscriptions only queue events; Process
 * later replays them in order into the pointer, scroll, key and gamepad methods. Each pointer id
 * has its own PointerEventData, which carries hover, press and drag state from one call to the
 * next, so a press must reach PointerDown before PointerUp can click. Keys, text and gamepad moves
 * go to the single selected object instead.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Input/RawInput.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

// The most recently enabled system. Disabling or destroying a system clears this only if it still
// points to that one, so a newer system keeps its place.
EventSystem* g_current = nullptr;
constexpr int MousePointer = -1;
constexpr float DoubleClickSeconds = 0.3f;

GameObject* FrontObject(glm::vec2 p, RaycastResult& hit) {
    // Reset first so that a miss does not leave the previous hit in the pointer's data.
    hit = RaycastResult{};
    if (!UISystem::Raycast(p, hit)) return nullptr;
    return hit.gameObject;
}

}  // namespace

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::OnEnable() {
    g_current = this;
    _rawSub = RawInput::Get().onEvent.Subscribe([this](const InputEvent& e) { OnRawEvent(e); });
    _textSub = RawInput::Get().onText.Subscribe([this](const std::string& t) { _textQueue.push_back(t); });
    UISystem::EnsureHooked();
}

void EventSystem::OnDisable() {
    _rawSub.Reset();
    _textSub.Reset();
    // Input still waiting is dropped, so it is not replayed if the system is enabled again.
    _queue.clear();
    _textQueue.clear();
    if (g_current == this) g_current = nullptr;
}

void EventSystem::OnDestroy() {
    if (g_current == this) g_current = nullptr;
}

PointerEventData& EventSystem::Data(int pointerId) {
    // Creates the entry on first use. References into a std::map survive insertions, so callers
    // can hold this one while other pointers are added, but not past an erase of the same id.
    auto& d = _pointers[pointerId];
    d.pointerId = pointerId;
    return d;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    // Null for an id that was never used or for a touch already lifted.
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = pointer(pointerId);
    return d && d->pointerEnter;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (auto& [id, d] : _pointers) {
        if (d.pointerEnter) return true;
    }
    return false;
}

bool EventSystem::IsScreenPointOverUI(glm::vec2 screenPoint) {
    RaycastResult hit;
    return UISystem::Raycast(screenPoint, hit);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (_selected.Get() == go) return;
    BaseEventData e;
    // The old object is told before _selected changes, so during OnDeselect it is still the
    // current selection.
    if (GameObject* old = _selected.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
    _selected = Ref<GameObject>(go);
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
}

void EventSystem::DeselectIfChanged(GameObject* pressed) {
    // Looks upwards from the pressed object, so pressing a child of the selected object keeps the
    // selection, while pressing empty space clears it. PointerDown calls this before the down
    // handlers, which may then select something new.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != _selected.Get()) SetSelectedGameObject(nullptr);
}

// ---------------------------------------------------------------- pointers

void EventSystem::Hover(PointerEventData& d, GameObject* over) {
    if (!over || !d.pointerEnter) {
        // Iterates over a copy because an exit handler may cause the list to change. Objects
        // destroyed meanwhile give null, which Execute ignores.
        auto hovered = d.hovered;
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        }
        d.hovered.clear();
        if (!over) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.Get() == over) return;
    // Exit up to the common ancestor, enter down from it.
    Transform* common = nullptr;
    if (GameObject* old = d.pointerEnter.Get()) {
        // Finds the nearest ancestor shared by the old and new objects. Moving from Panel/A/Icon
        // to Panel/B makes it Panel: Icon and A get an exit, B gets an enter, and Panel hears
        // nothing.
        for (Transform* t = &old->transform(); t && !common; t = t->parent()) {
            if (over->transform().IsChildOf(t) || &over->transform() == t) common = t;
        }
        for (Transform* t = &old->transform(); t && t != common; t = t->parent()) {
            GameObject* g = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
            std::erase_if(d.hovered, [g](const Ref<GameObject>& r) { return r.Get() == g || !r; });
        }
    }
    d.pointerEnter = Ref<GameObject>(over);
    // Runs from the object upwards, child before parent. Without a common ancestor it goes all the
    // way to the root.
    for (Transform* t = &over->transform(); t && t != common; t = t->parent()) {
        GameObject* g = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        d.hovered.emplace_back(g);
    }
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!d.pressed || !drag) return;
    if (!d.dragging) {
        // With the default threshold of 10, a move of (6, 8) has length 10 and starts the drag.
        // Handlers can clear useDragThreshold to start on the first move.
        bool far = glm::length(d.position - d.pressPosition) >= static_cast<float>(_dragThreshold);
        if (d.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // When the press and the drag belong to different objects, such as a button inside a draggable
    // area, the pressed one gets its pointer-up now and loses the click. If one object handles
    // both, it stays eligible for the click.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again because the handlers above may have destroyed or replaced the dragged object.
    if ((drag = d.pointerDrag.Get())) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    auto& d = Data(pointerId);
    d.delta = position - d.position;
    d.position = position;
    GameObject* over = FrontObject(position, d.pointerCurrentRaycast);
    Hover(d, over);
    ProcessDrag(d);
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    auto& d = Data(pointerId);
    d.delta = position - d.position;
    d.position = position;
    GameObject* over = FrontObject(position, d.pointerCurrentRaycast);
    Hover(d, over);
    d.pressed = true;
    d.eligibleForClick = true;
    d.delta = glm::vec2(0.0f);
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    DeselectIfChanged(over);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not presses still has to be remembered, or PointerUp would
    // have nothing to click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    if (press && press == d.pointerPress.Get() && now - d.clickTime < DoubleClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = Ref<GameObject>(press);
    d.rawPointerPress = Ref<GameObject>(over);
    // Searched separately from the press target, so a parent can take the drag while a child takes
    // the press.
    d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (GameObject* drag = d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    auto& d = Data(pointerId);
    // A release at a new position is first treated as a move, so hover and drag are up to date
    // before the drop or click.
    if (position != d.position) {
        d.delta = position - d.position;
        d.position = position;
        GameObject* moved = FrontObject(position, d.pointerCurrentRaycast);
        Hover(d, moved);
        ProcessDrag(d);
    }
    // Cast again because the hover and drag handlers may have changed what is in front.
    GameObject* over = FrontObject(position, d.pointerCurrentRaycast);
    if (GameObject* press = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to resolve to the same object that took the press; sliding off a
    // button before letting go cancels it.
    if (GameObject* press = d.pointerPress.Get(); press && press == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // The drop comes before the state is cleared, so its handlers can still read pointerDrag, and
    // it comes before OnEndDrag.
    if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pressed = false;
    // The press state is already gone here, but dragging and pointerDrag stay set until OnEndDrag
    // has run.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    if (pointerId != MousePointer) {
        Hover(d, nullptr);  // a lifted finger hovers nothing
    } else if (over != d.pointerEnter.Get()) {
        // Hover is out of step with what lies under the mouse, so everything is exited and the new
        // object is entered afresh.
        Hover(d, nullptr);
        Hover(d, over);
    }
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    auto& d = Data(MousePointer);
    d.position = position;
    d.scrollDelta = delta;
    GameObject* over = FrontObject(position, d.pointerCurrentRaycast);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(d); });
    // Cleared so that later events of the mouse pointer do not carry an old scroll amount.
    d.scrollDelta = glm::vec2(0.0f);
}

// ---------------------------------------------------------------- selection

void EventSystem::Navigate(MoveDirection direction) {
    GameObject* sel = _selected.Get();
    if (!sel || !sel->activeInHierarchy()) {
        // Nothing selected: the first move picks the first selected object.
        if (GameObject* first = _firstSelected.Get()) SetSelectedGameObject(first);
        // This move is spent on restoring the selection; the newly selected object gets no OnMove
        // for it.
        return;
    }
    AxisEventData e;
    e.moveDir = direction;
    ExecuteEvents::Execute<IMoveHandler>(sel, [&](IMoveHandler& h) { h.OnMove(e); });
}

void EventSystem::Submit() {
    BaseEventData e;
    if (GameObject* sel = _selected.Get()) ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.OnSubmit(e); });
}

void EventSystem::Cancel() {
    BaseEventData e;
    if (GameObject* sel = _selected.Get()) ExecuteEvents::Execute<ICancelHandler>(sel, [&](ICancelHandler& h) { h.OnCancel(e); });
}

void EventSystem::Key(const std::string& key) {
    GameObject* sel = _selected.Get();
    bool taken = false;
    // OnKey stands on the left of the || so that every handler sees the key, even after another
    // has taken it.
    if (sel) ExecuteEvents::Execute<ITextInputHandler>(sel, [&](ITextInputHandler& h) { taken = h.OnKey(key) || taken; });
    // Text handlers get their keys even when navigation is switched off. A key they take does not
    // also move the selection or submit.
    if (taken || !_sendNavigation) return;
    if (key == "upArrow") Navigate(MoveDirection::Up);
    else if (key == "downArrow") Navigate(MoveDirection::Down);
    else if (key == "leftArrow") Navigate(MoveDirection::Left);
    else if (key == "rightArrow") Navigate(MoveDirection::Right);
    else if (key == "enter" || key == "numpadEnter") Submit();
    else if (key == "escape") Cancel();
}

void EventSystem::Text(const std::string& utf8) {
    if (GameObject* sel = _selected.Get()) ExecuteEvents::Execute<ITextInputHandler>(sel, [&](ITextInputHandler& h) { h.OnText(utf8); });
}

// ---------------------------------------------------------------- raw input

void EventSystem::OnRawEvent(const InputEvent& e) { _queue.push_back(e); }

void EventSystem::NavigateFromPad(const InputEvent& e) {
    if (!_sendNavigation) return;
    if (e.type == InputEventType::PadButtonDown) {
        if (e.control == "dpad/up") Navigate(MoveDirection::Up);
        else if (e.control == "dpad/down") Navigate(MoveDirection::Down);
        else if (e.control == "dpad/left") Navigate(MoveDirection::Left);
        else if (e.control == "dpad/right") Navigate(MoveDirection::Right);
        else if (e.control == "buttonSouth") Submit();
        else if (e.control == "buttonEast") Cancel();
    } else if (e.type == InputEventType::PadAxis) {
        // The left stick navigates once per push past half way.
        int axis = e.control == "leftStick/x" ? 0 : e.control == "leftStick/y" ? 1 : -1;
        if (axis < 0) return;
        float before = _stick[axis];
        _stick[axis] = e.x;
        // Going from 0.3 to 0.6 navigates once, and 0.6 to 0.9 does nothing. The stick must report
        // a value under half before it can fire again, so a jump straight from 0.6 to -0.6 is
        // ignored too.
        if (std::abs(before) < 0.5f && std::abs(e.x) >= 0.5f) {
            if (axis == 0) Navigate(e.x > 0 ? MoveDirection::Right : MoveDirection::Left);
            else Navigate(e.x > 0 ? MoveDirection::Up : MoveDirection::Down);
        }
    }
}

void EventSystem::Process() {
    // The queues are emptied before dispatch, so input that arrives while handlers run waits for
    // the next call.
    auto queue = std::move(_queue);
    _queue.clear();
    auto texts = std::move(_textQueue);
    _textQueue.clear();
    bool mouseFree = !Screen::mouseCaptured();
    // Merges a run of mouse moves into one. Moves to (10, 10) and (20, 15) followed by a press
    // give a single PointerMove at (20, 15), then PointerDown. While the mouse is captured the
    // pending move is discarded.
    auto flushMove = [&] {
        if (_mouseMoved && mouseFree) PointerMove(MousePointer, _mousePosition);
        _mouseMoved = false;
    };
    for (const auto& e : queue) {
        switch (e.type) {
            case InputEventType::MouseMove:
                _mousePosition = {e.x, e.y};
                _mouseMoved = true;
                break;
            case InputEventType::MouseButtonDown:
                if (e.control == "leftButton" && mouseFree) {
                    flushMove();
                    PointerDown(MousePointer, _mousePosition);
                }
                break;
            case InputEventType::MouseButtonUp:
                if (e.control == "leftButton" && mouseFree) {
                    flushMove();
                    PointerUp(MousePointer, _mousePosition);
                }
                break;
            case InputEventType::MouseWheel:
                if (mouseFree) {
                    flushMove();
                    Scroll(_mousePosition, {e.dx, e.dy});
                }
                break;
            case InputEventType::TouchDown: PointerDown(e.id, {e.x, e.y}); break;
            case InputEventType::TouchMove: PointerMove(e.id, {e.x, e.y}); break;
            case InputEventType::TouchUp:
                PointerUp(e.id, {e.x, e.y});
                // Erased only after PointerUp returns, since that method works on a reference to
                // this entry.
                _pointers.erase(e.id);
                break;
            case InputEventType::KeyDown: Key(e.control); break;
            case InputEventType::PadButtonDown:
            case InputEventType::PadAxis: NavigateFromPad(e); break;
            default: break;
        }
    }
    flushMove();
    // Text is sent after all queued events, so it reaches the object they left selected.
    for (auto& t : texts) Text(t);
}

}  // namespace Engine
