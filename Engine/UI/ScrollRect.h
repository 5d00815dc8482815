// A scroll view: its content moves inside the viewport by dragging (with inertia
// after release), the mouse wheel or the normalized position; it stays within the
// viewport (clamped) or springs back (elastic).
#pragma once

#include "Engine/UI/ListenerEvent.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    ListenerEvent<glm::vec2> onValueChanged;

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* c) { _content = Ref<RectTransform>(c); }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { _viewport = Ref<RectTransform>(v); }
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    // 0 at the left/bottom, 1 at the right/top.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 n);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    bool dragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    // How far the content must move to sit within the viewport (zero when it does).
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 p);
    Rect ContentBounds() const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _prevPosition{0.0f};
    bool _hasPrev = false;
};

}  // namespace Engine
