/*
 * Passes each press, drag and release to the look zone first, then lets one tracked finger move
 * the handle. The first finger down becomes the tracked one until it lifts or the zone is
 * disabled.
 */
#include "Scripts/Player/Inputs/InteractTouchZone.h"

namespace Tolvarin::Player::Inputs {

void InteractTouchZone::Start() {
    // Remembers the resting place that both release and disable put the handle back to.
    if (_handleRect) _handleInitialPosition = _handleRect->anchoredPosition();
}

void InteractTouchZone::MoveHandle(glm::vec2 screenPosition) {
    // UI world space is screen pixels, so the touch's world point is its screen point.
    if (_handleRect && _containerRect && _containerRect->ContainsScreenPoint(screenPosition)) {
        glm::vec3 p = _handleRect->transform().position();
        // Keeps the handle's own z, since a touch gives only x and y.
        _handleRect->transform().SetPosition(glm::vec3(screenPosition, p.z));
    }
}

void InteractTouchZone::OnPointerDown(Engine::PointerEventData& e) {
    if (_lookZone) _lookZone->OnPointerDown(e);
    // A second finger does not replace the first: it still reaches the look zone but leaves the
    // handle alone.
    if (!_lastPointerId) _lastPointerId = e.pointerId;
    if (*_lastPointerId == e.pointerId) MoveHandle(e.position);
}

void InteractTouchZone::OnDrag(Engine::PointerEventData& e) {
    if (_lookZone) _lookZone->OnDrag(e);
    if (_lastPointerId && *_lastPointerId == e.pointerId) MoveHandle(e.position);
}

void InteractTouchZone::OnDisable() {
    // A finger lifted while the zone was off never reaches it.
    if (!_lastPointerId) return;
    _lastPointerId.reset();
    if (_handleRect) _handleRect->SetAnchoredPosition(_handleInitialPosition);
}

void InteractTouchZone::OnPointerUp(Engine::PointerEventData& e) {
    if (_lookZone) _lookZone->OnPointerUp(e);
    // Another finger's release must not send the handle home while the tracked one is still down.
    if (!_lastPointerId || *_lastPointerId != e.pointerId) return;
    _lastPointerId.reset();
    if (_handleRect) _handleRect->SetAnchoredPosition(_handleInitialPosition);
}

}  // namespace Tolvarin::Player::Inputs
