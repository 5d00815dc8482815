// A value between a minimum and a maximum, set by dragging along the slider or by
// left/right navigation; whole-number sliders step by one.
#pragma once

#include "Engine/UI/ListenerEvent.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class RectTransform;

// Every change of value passes through Set; the display setters call UpdateVisuals directly
// because they leave the value alone.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    // Raised by Set with the final, limited value, after the fill and handle have moved.
    ListenerEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // In whole-number mode the result is rounded: 0.26 of 0 to 10 is 2.6, stored as 3.
    void SetNormalizedValue(float n) { SetValue(_min + (_max - _min) * n); }
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    // Storing the value again pulls it inside the new range without notifying: raising the minimum
    // from 0 to 3 turns a value of 2 into 3.
    void SetMinValue(float v) { _min = v; Set(_value, false); }
    void SetMaxValue(float v) { _max = v; Set(_value, false); }
    bool wholeNumbers() const { return _whole; }
    // Turning this on rounds the stored value; turning it off does not bring the fraction back.
    void SetWholeNumbers(bool w) { _whole = w; Set(_value, false); }
    Direction direction() const { return _direction; }
    void SetDirection(Direction d) { _direction = d; UpdateVisuals(); }
    void SetFillRect(RectTransform* r) { _fill = Ref<RectTransform>(r); UpdateVisuals(); }
    void SetHandleRect(RectTransform* r) { _handle = Ref<RectTransform>(r); UpdateVisuals(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // A press already sets the value, so the drag that follows should track the pointer without
    // waiting for the threshold.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnMove(AxisEventData& e) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    // Used as an index into glm vectors: 0 is x, 1 is y.
    int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    float _min = 0.0f, _max = 1.0f, _value = 0.0f;
    bool _whole = false;
    Direction _direction = Direction::LeftToRight;
    // Either may be empty, so Get() is checked before use.
    Ref<RectTransform> _fill, _handle;
};

}  // namespace Engine
