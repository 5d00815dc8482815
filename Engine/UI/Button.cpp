#include "Engine/UI/Button.h"

namespace Engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Engine
