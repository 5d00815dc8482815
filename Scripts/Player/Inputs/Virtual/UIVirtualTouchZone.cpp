/*
 * Turns one finger's drag into a per-frame look delta. Pointer events only store positions and
 * move the handle; Update then computes Delta from the movement since the previous frame. A press
 * position of zero stands for no touch, which is why release and disabling clear all three
 * positions.
 */
#include "Scripts/Player/Inputs/Virtual/UIVirtualTouchZone.h"

#include "Engine/Core/GameObject.h"

namespace Tolvarin::Player::Inputs::Virtual {

void UIVirtualTouchZone::Start() { ShowHandle(false); }

void UIVirtualTouchZone::ShowHandle(bool visible) {
    if (_handleRect) _handleRect->gameObject()->SetActive(visible);
}

void UIVirtualTouchZone::MoveHandle(glm::vec2 screenPosition) {
    if (_handleRect && _containerRect) _handleRect->SetAnchoredPosition(_containerRect->ScreenToLocal(screenPosition));
}

void UIVirtualTouchZone::OnPointerDown(Engine::PointerEventData& e) {
    // The first finger is claimed even outside the container, but then no press position is stored
    // and Delta stays zero.
    if (!_lastPointerId) _lastPointerId = e.pointerId;
    if (!_containerRect || !_containerRect->ContainsScreenPoint(e.position) || *_lastPointerId != e.pointerId) return;
    // Starting all three at the same point keeps the first frame from jumping.
    pointerDownPosition = currentPointerPosition = previousPosition = e.position;
    MoveHandle(e.position);
    ShowHandle(true);
}

void UIVirtualTouchZone::OnDrag(Engine::PointerEventData& e) {
    if (!_lastPointerId || *_lastPointerId != e.pointerId) return;
    currentPointerPosition = e.position;
    MoveHandle(e.position);
}

void UIVirtualTouchZone::OnPointerUp(Engine::PointerEventData& e) {
    // Only the claimed finger ends the drag; others leave the positions untouched.
    if (!_lastPointerId || *_lastPointerId != e.pointerId) return;
    pointerDownPosition = currentPointerPosition = previousPosition = glm::vec2(0.0f);
    _lastPointerId.reset();
    MoveHandle(e.position);
    ShowHandle(false);
}

void UIVirtualTouchZone::OnDisable() {
    // A finger lifted while the zone was off never reaches it: start afresh.
    pointerDownPosition = currentPointerPosition = previousPosition = glm::vec2(0.0f);
    Delta = glm::vec2(0.0f);
    _lastPointerId.reset();
    ShowHandle(false);
}

void UIVirtualTouchZone::Update() {
    // Compares squared length with a tiny threshold to tell a stored press from the cleared state.
    if (glm::dot(pointerDownPosition, pointerDownPosition) >= 1e-10f) {
        glm::vec2 d = currentPointerPosition - previousPosition;
        // Keeps the raw movement, before scaling and inversion.
        positionDelta = d;
        d *= _deltaScale;
        if (_invertXOutputValue) d.x = -d.x;
        if (_invertYOutputValue) d.y = -d.y;
        d *= _magnitudeMultiplier;
        // Consumes the movement: drags from x = 100 to 105 and then 110 within one frame give 10
        // once, and a finger held still gives zero next frame.
        previousPosition = currentPointerPosition;
        Delta = d;
    } else {
        Delta = glm::vec2(0.0f);
    }
}

}  // namespace Tolvarin::Player::Inputs::Virtual
