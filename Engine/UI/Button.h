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

// An on/off control; toggles of one group are exclusive.
class ToggleGroup;

// The state changes only through Set, which both public setters share, so the group and the
// checkmark follow either way.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Runs with the new value after the state, group and checkmark are updated; setting the value
    // it already has doesn't fire it.
    ListenerEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The checkmark, shown when on.
    Graphic* graphic() const { return _graphic.Get(); }
    // Applies the current state at once, so a checkmark assigned late is right without waiting for
    // OnEnable.
    void SetGraphic(Graphic* g) {
        _graphic = Ref<Graphic>(g);
        ShowGraphic();
    }
    ToggleGroup* group() const { return _group.Get(); }
    // Null leaves the current group without joining another.
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
    void NotifyToggleOn(Toggle* toggle);
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    bool AnyTogglesOn() const;

private:
    // When false, clicking the toggle that is on leaves it on.
    bool _allowSwitchOff = false;
    // Holds each toggle once; Unregister also drops entries whose Ref has become empty.
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
