// A button area that also looks around: every touch on it goes to the look zone too,
// and its handle follows the finger, returning home on release.
#pragma once

#include <optional>

#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualTouchZone.h"

namespace Tolvarin::Player::Inputs {

class InteractTouchZone : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IDragHandler,
                          public Engine::IInitializePotentialDragHandler {
public:
    Virtual::UIVirtualTouchZone* _lookZone = nullptr;
    Engine::RectTransform* _containerRect = nullptr;
    Engine::RectTransform* _handleRect = nullptr;

    void Start() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnDisable() override;
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void MoveHandle(glm::vec2 screenPosition);
    std::optional<int> _lastPointerId;
    glm::vec2 _handleInitialPosition{0.0f};
};

}  // namespace Tolvarin::Player::Inputs
