// A button: click (pointer or submit) runs its listeners while it is interactable.
#pragma once

#include "Engine/UI/ListenerEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ListenerEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    void Press();
};

}  // namespace Engine
