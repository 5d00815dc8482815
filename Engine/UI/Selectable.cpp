/*
 * Keeps the interaction state of a control, tints its target graphic to match and finds the
 * neighbour that directional input should select. Event handlers set the pointer and selection
 * flags, currentState reduces them to one state, and ApplyTransition turns that into a colour.
 * Enabled controls register in one shared list, which FindSelectable searches for automatic
 * navigation. Selection itself goes through the event system, and the flag here changes only in
 * OnSelect and OnDeselect.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>
#include <limits>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Created on first use, so it does not depend on the order in which statics are set up. The
// pointers do not own the controls, so each one must leave the list before it dies.
std::vector<Selectable*>& All() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

// Erasing is harmless if OnDisable has already removed the entry.
Selectable::~Selectable() { std::erase(All(), this); }

const std::vector<Selectable*>& Selectable::allSelectables() { return All(); }

void Selectable::Awake() {
    // A target chosen before Awake is kept.
    if (!_target) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    All().push_back(this);
    ApplyTransition();
}

void Selectable::OnDisable() {
    std::erase(All(), this);
    // A disabled control may not get the matching up or exit event, so the pointer flags are
    // cleared here. The selection flag is left alone.
    _pointerDown = _pointerInside = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableOf(gameObject()); }

// The order of the tests is the precedence: a selected control that is held down reports Pressed,
// and one that stops being interactable during a press reports Disabled.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = _target.Get();
    if (!g) return;
    glm::vec4 c = _colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal: c = _colors.normalColor; break;
        case SelectionState::Highlighted: c = _colors.highlightedColor; break;
        case SelectionState::Pressed: c = _colors.pressedColor; break;
        case SelectionState::Selected: c = _colors.selectedColor; break;
        case SelectionState::Disabled: c = _colors.disabledColor; break;
    }
    // The multiplier scales alpha along with the colour.
    g->SetTint(c * _colors.colorMultiplier);
}

// Groups can change interactability without telling us.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // With navigation off, a click presses the control without taking the selection.
    if (_navigation.mode != NavigationMode::None) Select();
    _pointerDown = true;
    ApplyTransition();
}

// There is no interactable check, so a press also ends if the control was switched off while held.
void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    ApplyTransition();
}

// Scores the other registered controls by how well they line up with dir and how near they are.
// dir must not be zero, because it is normalized. The mode of this control is not looked at here;
// the four directional methods do that.
Selectable* Selectable::FindSelectable(glm::vec2 dir) const {
    dir = glm::normalize(dir);
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return nullptr;
    Rect me = rt->screenRect();
    // Start from the edge of this control facing the direction.
    glm::vec2 from = me.center() + dir * (glm::abs(dir.x) * me.width * 0.5f + glm::abs(dir.y) * me.height * 0.5f);
    float best = -std::numeric_limits<float>::infinity();
    Selectable* bestPick = nullptr;
    for (Selectable* s : All()) {
        if (s == this || !s->IsInteractable() || s->_navigation.mode == NavigationMode::None || !s->isActiveAndEnabled()) continue;
        auto* srt = s->GetComponent<RectTransform>();
        if (!srt) continue;
        glm::vec2 to = srt->screenRect().center() - from;
        float dot = glm::dot(dir, to);
        // Drops candidates behind or exactly beside the starting edge. It also rules out a zero
        // distance before the division below.
        if (dot <= 0.0f) continue;
        // Equals the cosine of the angle divided by the distance. A centre 100 straight ahead
        // scores 100 / 10000 = 0.01, and one at (50, 50) scores 50 / 5000 = 0.01 as well, so a
        // nearer control may sit further off the line.
        float score = dot / glm::dot(to, to);
        // On a tie the control registered first wins.
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // An explicit neighbour is returned as set, possibly null and without a check that it is
    // interactable; OnMove makes that check.
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnLeft.Get();
    if (_navigation.mode == NavigationMode::Automatic || _navigation.mode == NavigationMode::Horizontal) return FindSelectable({-1, 0});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnRight.Get();
    if (_navigation.mode == NavigationMode::Automatic || _navigation.mode == NavigationMode::Horizontal) return FindSelectable({1, 0});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnUp.Get();
    // Up is positive y, as in the rectangles' screen coordinates.
    if (_navigation.mode == NavigationMode::Automatic || _navigation.mode == NavigationMode::Vertical) return FindSelectable({0, 1});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnDown.Get();
    if (_navigation.mode == NavigationMode::Automatic || _navigation.mode == NavigationMode::Vertical) return FindSelectable({0, -1});
    return nullptr;
}

void Selectable::OnMove(AxisEventData& e) {
    Selectable* next = nullptr;
    switch (e.moveDir) {
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::None: break;
    }
    // The event is marked used only when the selection is passed on; otherwise it stays unused.
    if (next && next->IsInteractable()) {
        e.Use();
        next->Select();
    }
}

}  // namespace Engine
