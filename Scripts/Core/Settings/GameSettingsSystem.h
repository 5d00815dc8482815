// The graphics quality level and the look sensitivity, kept in the preference
// store. The input layer reads Sensivity every frame; the settings screen changes
// both. Built first of the hub's services.
#pragma once

#include <memory>

#include "Engine/Core/Event.h"

#include "Scripts/Core/Settings/GameQualityModel.h"

namespace Tolvarin::Core::Settings {

class GameSettingsData;

class GameSettingsSystem {
public:
    explicit GameSettingsSystem(const GameSettingsData& settings);

    // The effective look sensitivity, within SensivityRange.
    float Sensivity = 1.0f;

    // Sensivity from a fraction of the range's maximum, clamped to the range.
    void SetSensivity(float percentage);
    // Stores the fraction (with flush), then sets Sensivity from it.
    void SaveSensivitySetting(float percentage);
    // The stored fraction, or the default when none is stored or it is not a number.
    float LoadSensivityPercentage() const;

    // Loaded from the store on first use; the same model afterwards.
    GameQualityModel& Quality();
    // Applies and stores a level; an index outside the levels is logged and ignored.
    GameQualityModel& ChangeQualityLevel(int levelIndex);

    const GameSettingsData& Data() const { return _settings; }

private:
    void InitSensivity();
    GameQualityModel LoadQualityLevelFromPrefs();
    void TrySetUltraSettings();

    const GameSettingsData& _settings;
    std::unique_ptr<GameQualityModel> _quality;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Core::Settings
