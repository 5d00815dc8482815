// The on-screen movement stick: the tracked finger's place in the container, as a
// value up to length 1, written into the input system's control at _controlPath
// (a stick of the action maps), with the handle drawn at that value.
#pragma once

#include <optional>
#include <string>

#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Tolvarin::Player::Inputs::Virtual {

class UIVirtualJoystick : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IDragHandler,
                          public Engine::IInitializePotentialDragHandler {
public:
    std::string _controlPath = "<Gamepad>/leftStick";
    Engine::RectTransform* containerRect = nullptr;
    Engine::RectTransform* handleRect = nullptr;
    float joystickRange = 50.0f;
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;

    // The last value sent.
    glm::vec2 value() const { return _value; }

    void Start() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDisable() override;

private:
    void Follow(glm::vec2 screenPosition);
    void Send(glm::vec2 v);
    std::optional<int> _lastPointerId;
    glm::vec2 _value{0.0f};
    std::string _rejectedPath;  // logged once, not on every drag
};

}  // namespace Tolvarin::Player::Inputs::Virtual
