/*
 * Turns one finger's position into a stick value, writes it to the input control and places the
 * handle. A press claims the stick, drags from that finger update it, and release or disabling
 * sends zero and recentres the handle.
 */
#include "Scripts/Player/Inputs/Virtual/UIVirtualJoystick.h"

#include "Engine/Input/InputSystem.h"

namespace Tolvarin::Player::Inputs::Virtual {

void UIVirtualJoystick::Start() {
    if (handleRect) handleRect->SetAnchoredPosition(glm::vec2(0.0f));
}

void UIVirtualJoystick::Send(glm::vec2 v) {
    _value = v;
    // A path that the input system refused is not tried again until _controlPath changes; _value
    // is updated regardless.
    if (_controlPath == _rejectedPath) return;
    if (!Engine::InputSystem::Get().WriteControl(_controlPath, v)) _rejectedPath = _controlPath;
}

void UIVirtualJoystick::Follow(glm::vec2 screenPosition) {
    if (!containerRect) return;
    glm::vec2 p = containerRect->ScreenToLocal(screenPosition);
    glm::vec2 size = containerRect->rect().size();
    // An empty container would cause a division by zero below.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Full deflection comes at 40% of the container's size from its local origin: with width 200,
    // x = 40 gives 0.5 and x = 80 gives 1.
    glm::vec2 v(p.x / size.x * 2.5f, p.y / size.y * 2.5f);
    // Limits the length rather than each axis, so diagonals are no stronger than straight pushes.
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    glm::vec2 out(invertXOutputValue ? -v.x : v.x, invertYOutputValue ? -v.y : v.y);
    Send(out * magnitudeMultiplier);
    // Uses v before inversion and multiplier, so the handle stays under the finger's direction;
    // 0.5 with range 50 puts it at 25.
    if (handleRect) handleRect->SetAnchoredPosition(v * joystickRange);
}

void UIVirtualJoystick::OnPointerDown(Engine::PointerEventData& e) {
    if (_lastPointerId) return;  // one finger per stick
    _lastPointerId = e.pointerId;
    Follow(e.position);
}

void UIVirtualJoystick::OnDrag(Engine::PointerEventData& e) {
    if (_lastPointerId && *_lastPointerId == e.pointerId) Follow(e.position);
}

void UIVirtualJoystick::OnPointerUp(Engine::PointerEventData& e) {
    if (!_lastPointerId || *_lastPointerId != e.pointerId) return;
    _lastPointerId.reset();
    Send(glm::vec2(0.0f));
    if (handleRect) handleRect->SetAnchoredPosition(glm::vec2(0.0f));
}

void UIVirtualJoystick::OnDisable() {
    // A stick hidden mid-drag must not leave the player walking.
    if (_lastPointerId) {
        _lastPointerId.reset();
        Send(glm::vec2(0.0f));
        if (handleRect) handleRect->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

}  // namespace Tolvarin::Player::Inputs::Virtual
