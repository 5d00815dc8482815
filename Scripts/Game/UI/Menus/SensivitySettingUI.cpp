/*
 * Applies the sensitivity slider to the settings while limiting how often a drag saves.
 * _prevPercetage holds the last saved value and _lastPercentage the latest one; small moves are
 * only set, and the remainder is saved when the settings close or this component is destroyed.
 */
#include "Scripts/Game/UI/Menus/SensivitySettingUI.h"

#include <cmath>

#include "Engine/UI/Slider.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Game/UI/Menus/SettingsScreen.h"

namespace Tolvarin::Game::UI {

void SensivitySettingUI::Start() {
    if (auto* settings = HubSettings()) _prevPercetage = _lastPercentage = settings->LoadSensivityPercentage();
    if (!_slider) return;
    _slider->SetValueWithoutNotify(_prevPercetage);
    _changed = _slider->onValueChanged.Subscribe([this](float v) { HandleSliderValueChanged(v); });
    if (_settingsScreen) _closed = _settingsScreen->OnClosed.Subscribe([this] { StoreLastValue(); });
}

void SensivitySettingUI::OnDestroy() {
    StoreLastValue();
    _changed.Reset();
    _closed.Reset();
}

void SensivitySettingUI::HandleSliderValueChanged(float percentage) {
    auto* settings = HubSettings();
    if (!settings) return;
    _lastPercentage = percentage;
    // If _step were 5 and 50 were saved, 53 would only be set, while 55 would be saved and become
    // the new base. Values below one step are saved at once.
    if (percentage < _step || std::fabs(percentage - _prevPercetage) >= _step) {
        settings->SaveSensivitySetting(percentage);
        _prevPercetage = percentage;
    } else {
        settings->SetSensivity(percentage);
    }
}

void SensivitySettingUI::StoreLastValue() {
    auto* settings = HubSettings();
    // Exact comparison works here, since both fields are copies of the same value after a save.
    if (!settings || _lastPercentage == _prevPercetage) return;
    settings->SaveSensivitySetting(_lastPercentage);
    _prevPercetage = _lastPercentage;
}

}  // namespace Tolvarin::Game::UI
