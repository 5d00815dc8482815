// The look zone of the touch controls: the tracked finger's movement since the last
// frame, scaled and optionally inverted, read by the input layer as the look delta.
// A second finger on the zone is ignored while the first is held.
#pragma once

#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Tolvarin::Player::Inputs::Virtual {

class UIVirtualTouchZone : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IDragHandler,
                           public Engine::IInitializePotentialDragHandler {
public:
    Engine::RectTransform* _containerRect = nullptr;
    Engine::RectTransform* _handleRect = nullptr;  // may be absent
    float _deltaScale = 1.0f;
    float _magnitudeMultiplier = 1.0f;
    bool _invertXOutputValue = false;
    bool _invertYOutputValue = false;

    glm::vec2 Delta{0.0f};
    glm::vec2 positionDelta{0.0f};
    glm::vec2 pointerDownPosition{0.0f};
    glm::vec2 currentPointerPosition{0.0f};
    glm::vec2 previousPosition{0.0f};

    void Start() override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnDisable() override;
    // Every small movement counts, not only those past the drag threshold.
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void MoveHandle(glm::vec2 screenPosition);
    void ShowHandle(bool visible);
    std::optional<int> _lastPointerId;
};

}  // namespace Tolvarin::Player::Inputs::Virtual
