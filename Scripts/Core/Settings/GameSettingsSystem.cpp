/*
 * Turns stored preferences into the effective look sensitivity and the active graphics level.
 * Sensitivity is computed at construction, while the quality level is loaded and applied to the
 * engine at the first call of Quality(). Changes go the other way too: a new value is applied and
 * written back to the preferences. The settings data is held by reference and the quality model
 * points into its levels, so that data must outlive this object and its level list must not
 * change.
 */
#include "Scripts/Core/Settings/GameSettingsSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Scripts/Core/Settings/GameSettingsData.h"
#include "Scripts/Core/Utils/PlayerPrefsManager.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"

namespace Tolvarin::Core::Settings {

using Utils::PlayerPrefsManager;

GameSettingsSystem::GameSettingsSystem(const GameSettingsData& settings) : _settings(settings) {
    InitSensivity();
    // The report reads _quality directly instead of calling Quality(), so asking for it never
    // loads or applies a level; until first use the level is reported as null.
    _stateReport = Engine::StateReport::Add("settings", [this] {
        nlohmann::json quality = nullptr;
        if (_quality) quality = {{"level", _quality->LevelIndex}, {"name", _quality->Data ? _quality->Data->Name() : ""}};
        return nlohmann::json{{"sensitivity", Sensivity},
                              {"quality", quality},
                              {"engineQuality", Engine::QualitySettings::levels()[static_cast<std::size_t>(
                                                    Engine::QualitySettings::GetQualityLevel())].name},
                              {"targetFrameRate", Engine::Time::targetFrameRate()}};
    });
}

float GameSettingsSystem::LoadSensivityPercentage() const {
    float stored = PlayerPrefsManager::GetSensivityPercentagePref(_settings.Sensivity);
    // A stored value comes from outside; one that is not a number falls back to the default.
    return std::isfinite(stored) ? stored : _settings.Sensivity;
}

void GameSettingsSystem::InitSensivity() { SetSensivity(LoadSensivityPercentage()); }

void GameSettingsSystem::SetSensivity(float percentage) {
    if (!std::isfinite(percentage)) percentage = _settings.Sensivity;
    const auto& range = _settings.SensivityRange;
    // The fraction is of the maximum, not of the span between the bounds. With a range of 0.2 to
    // 2.0, 0.5 gives 1.0, while 0.05 gives 0.1 and is raised to 0.2.
    Sensivity = std::clamp(percentage * range.Max, range.Min, range.Max);
}

void GameSettingsSystem::SaveSensivitySetting(float percentage) {
    // Refused before the store is touched, so a bad value changes neither the preference nor the
    // current sensitivity.
    if (!std::isfinite(percentage)) return;
    PlayerPrefsManager::SetSensivityPercentagePref(percentage);
    SetSensivity(percentage);
}

GameQualityModel& GameSettingsSystem::Quality() {
    if (!_quality) _quality = std::make_unique<GameQualityModel>(LoadQualityLevelFromPrefs());
    return *_quality;
}

GameQualityModel& GameSettingsSystem::ChangeQualityLevel(int levelIndex) {
    // Fetched first because the first call applies the stored level to the engine; done later, it
    // would override the level chosen here.
    GameQualityModel& model = Quality();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(_settings.Levels.size())) {
        Engine::Log::Error(Engine::Format("Failed to set quality level {0}", levelIndex));
        return model;
    }
    Engine::QualitySettings::SetQualityLevel(levelIndex);
    const auto& level = _settings.Levels[static_cast<std::size_t>(levelIndex)];
    Engine::Time::SetTargetFrameRate(level.TargetFrameRate);
    PlayerPrefsManager::SetQualityLevelPref(levelIndex);
    model.SetSetting(levelIndex, &level);
    return model;
}

void GameSettingsSystem::TrySetUltraSettings() {
    Engine::QualitySettings::SetQualityLevel(Engine::QualitySettings::HighestLevel());
}

// Picks the stored level, applies it to the engine and returns a model for it. With no levels
// authored it returns an empty model and leaves the engine's quality and frame rate alone.
GameQualityModel GameSettingsSystem::LoadQualityLevelFromPrefs() {
    const int count = static_cast<int>(_settings.Levels.size());
    if (count == 0) return GameQualityModel(0, nullptr, 0);
    int index = PlayerPrefsManager::GetQualityLevelPref(_settings.DefaultQualityLevelIndex);
    // A stored index can outlive a shortened level list. With three levels, a stored 5 falls back
    // to the default, itself clamped to 0 to 2.
    if (index < 0 || index >= count) index = std::clamp(_settings.DefaultQualityLevelIndex, 0, count - 1);
    auto* hub = Game::GameHub::One();
    // A hub that is absent or not yet initialized counts as not desktop, and its input is not
    // asked for.
    bool desktop = hub && hub->IsInitialized() && hub->Input().IsPlayGamePC();
    if (desktop) {
        try {
            // On desktop the engine runs at its highest level, while the model and the frame rate
            // below still follow the chosen index.
            TrySetUltraSettings();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Failed to set max quality level. Error ") + e.what());
            Engine::QualitySettings::SetQualityLevel(index);
        }
    } else {
        Engine::QualitySettings::SetQualityLevel(index);
    }
    const auto& level = _settings.Levels[static_cast<std::size_t>(index)];
    Engine::Time::SetTargetFrameRate(level.TargetFrameRate);
    return GameQualityModel(index, &level, count - 1);
}

}  // namespace Tolvarin::Core::Settings
