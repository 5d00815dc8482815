/*
 * Binds the quality slider to the game settings and shows the chosen level's name and colour.
 * Start loads the current state into the slider; after that a slider move changes the level, and a
 * locale change only rewrites the caption from the level already set.
 */
#include "Scripts/Game/UI/Menus/QualitySettingsUI.h"

#include <cmath>

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Settings/GameSettingsData.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Game/UI/Menus/SettingsScreen.h"
#include "Scripts/Game/UI/Menus/LanguageSelector.h"

namespace Tolvarin::Game::UI {

void QualitySettingsUI::Start() {
    auto* settings = HubSettings();
    if (!settings || !_slider) return;
    const Core::Settings::GameQualityModel& quality = settings->Quality();
    _slider->SetWholeNumbers(true);
    _slider->SetMinValue(0.0f);
    _slider->SetMaxValue(static_cast<float>(quality.MaxLevels));
    _slider->SetValueWithoutNotify(static_cast<float>(quality.LevelIndex));
    SetCaption(quality.Data);
    // Subscribed last, so that setting the range and value above cannot come back as a level
    // change by the player.
    _changed = _slider->onValueChanged.Subscribe([this](float v) { SetQualityOption(v); });
    if (_languageSelector) _localeChanged = _languageSelector->OnLocaleChanged.Subscribe([this] { HandleLocaleChanged(); });
}

void QualitySettingsUI::OnDestroy() {
    _changed.Reset();
    _localeChanged.Reset();
}

void QualitySettingsUI::SetQualityOption(float value) {
    auto* settings = HubSettings();
    if (!settings) return;
    // Half to even, as the slider's whole numbers are meant.
    const int index = static_cast<int>(std::nearbyint(value));
    SetCaption(settings->ChangeQualityLevel(index).Data);
}

void QualitySettingsUI::HandleLocaleChanged() {
    // Name() is asked again because the text shown before was in the previous language.
    if (auto* settings = HubSettings()) SetCaption(settings->Quality().Data);
}

void QualitySettingsUI::SetCaption(const Core::Settings::GameQualitySetting* setting) {
    if (!setting || !_qualityCaptionText) return;
    _qualityCaptionText->SetText(setting->Name());
    _qualityCaptionText->SetColor(setting->CaptionColor);
}

}  // namespace Tolvarin::Game::UI
