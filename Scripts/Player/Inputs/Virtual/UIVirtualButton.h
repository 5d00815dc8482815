// An on-screen button that reports its held state and its clicks to listeners the
// scene wires (jump, hand, swim up ...).
#pragma once

#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/ListenerEvent.h"

namespace Tolvarin::Player::Inputs::Virtual {

class UIVirtualButton : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler {
public:
    Engine::ListenerEvent<bool> buttonStateOutputEvent;
    Engine::ListenerEvent<> buttonClickOutputEvent;

    void OnPointerDown(Engine::PointerEventData&) override { buttonStateOutputEvent.Invoke(true); }
    void OnPointerUp(Engine::PointerEventData&) override { buttonStateOutputEvent.Invoke(false); }
    void OnPointerClick(Engine::PointerEventData&) override { buttonClickOutputEvent.Invoke(); }
};

}  // namespace Tolvarin::Player::Inputs::Virtual
