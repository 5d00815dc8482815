/*
 * Turns pointer clicks and submits into onClick calls, and flips toggles while keeping those of a
 * group exclusive. Toggle changes pass through Toggle::Set, which stores the state, has the group
 * switch the others off, updates the checkmark and then runs the listeners.
 */
#include "Engine/UI/Button.h"

#include <algorithm>

#include "Engine/UI/Graphic.h"

namespace Engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnSubmit(BaseEventData&) { Press(); }

// ---------------------------------------------------------------- toggle

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    // Stored before the group is told, so listeners of toggles being switched off already find
    // this one on.
    _isOn = on;
    if (on && _group) _group->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    _group = Ref<ToggleGroup>(g);
    if (g) g->Register(this);
    // A toggle that joins while on wins: members already on are switched off.
    if (g && _isOn) g->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // The chosen toggle can't be clicked off here, though SetIsOn(false) still works from code.
    if (_isOn && _group && !_group->allowSwitchOff()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    PointerEventData p;
    OnPointerClick(p);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::none_of(_toggles.begin(), _toggles.end(), [t](const Ref<Toggle>& r) { return r.Get() == t; })) _toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    for (auto& r : _toggles) {
        Toggle* t = r.Get();
        // Set tells the group only when switching on, so this call doesn't lead back here by
        // itself.
        if (t && t != on && t->isOn()) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

}  // namespace Engine
