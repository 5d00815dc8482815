/*
 * Runs the day clock and derives the sun, moon, ambient light, sky and fog from it. LateUpdate
 * advances the time every frame but refreshes the sky only at intervals, through UpdateTimeOfDay,
 * which ends in UpdateFog. Init and SetDayPeriod jump to a time and refresh at once. Time is kept
 * in seconds of a day that lasts _dayDuration, and is divided by that length wherever an angle or
 * gradient needs a fraction.
 */
#include "Scripts/Core/Environment/SkyboxController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Environment/SkyboxSettingsData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/PlayerUnderwaterEffectData.h"

namespace Tolvarin::Core::Environment {

using Worlds::Data::DayPeriodType;

namespace {

constexpr glm::vec3 Down{0.0f, -1.0f, 0.0f};

// Turns seconds of the game day into a 24-hour clock: 300 of 1200 seconds is 06:00. The small
// addition keeps a rounding error just under a whole minute from being floored to the minute
// before, and the modulo turns a full day into 00:00.
std::string Clock(float seconds, int dayDuration) {
    const double hours = static_cast<double>(seconds) * 24.0 / std::max(dayDuration, 1);
    const int minutes = static_cast<int>(std::floor(hours * 60.0 + 1e-6)) % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

}  // namespace

void SkyboxController::OnEnable() {
    // The hub's events may be absent, and then the period can still be set by calling SetDayPeriod
    // directly.
    if (auto* events = Game::GameHub::FindEvents(); events && events->DayPeriodSetEvent) {
        _dayPeriodSet = events->DayPeriodSetEvent->Subscribe(this, [this](const int& period) {
            SetDayPeriod(static_cast<DayPeriodType>(period));
        });
    }
    _stateReport = Engine::StateReport::Add("sky", [this] {
        const glm::vec3 sun = SunDirection();
        const float moonI = _moonLight ? _moonLight->intensity() : 0.0f;
        const float sunI = _sunLight ? _sunLight->intensity() : 0.0f;
        return nlohmann::json{{"timeOfDay", _currentTimeOfDay},
                              {"clock", Clock(_currentTimeOfDay, _dayDuration)},
                              {"dayDuration", _dayDuration},
                              {"period", Worlds::Data::DayPeriodName(CurrentPeriod())},
                              {"sunDirection", {sun.x, sun.y, sun.z}},
                              {"sunIntensity", sunI},
                              {"moonIntensity", moonI},
                              {"underwaterFog", _currentIsUnderwater},
                              {"fog", {Engine::RenderSettings::fogStartDistance(), Engine::RenderSettings::fogEndDistance()}}};
    });
}

void SkyboxController::OnDisable() {
    // Both callbacks capture this, so their handles must not outlive the enabled time.
    _dayPeriodSet = {};
    _stateReport = {};
}

void SkyboxController::Init(const Worlds::Data::DayNightCycleData* cycle, float currentTimeOfDay) {
    if (_underwaterEffectData) _underwaterEffectData->ResetEffect();
    // Cleared before the refresh below, so the first fog is the one for above water; LateUpdate
    // switches it if the player is under.
    _currentIsUnderwater = false;
    _cycle = cycle;
    // A null cycle keeps the day length and period times already held. They have to be set before
    // UpdateTimeOfDay, which divides by the length.
    if (cycle) {
        _dayDuration = cycle->DayDuration;
        _dayTimesByPeriod = cycle->DayTimesByPeriod();
    }
    _currentTimeOfDay = currentTimeOfDay;
    UpdateTimeOfDay(_currentTimeOfDay);
}

// In the default rounding mode halves go to the even number, so 2.5 gives 2 and 3.5 gives 4.
int SkyboxController::GetCurrentTimeOfDay() const { return static_cast<int>(std::nearbyint(_currentTimeOfDay)); }

float SkyboxController::CalculateCurrentTimeOfDay(float hours) const {
    return static_cast<float>(_dayDuration) * hours / static_cast<float>(Worlds::Data::DayNightCycleData::DAY_DURATION_IN_HOURS);
}

void SkyboxController::SetDayPeriod(DayPeriodType period) {
    auto it = _dayTimesByPeriod.find(period);
    // A period without an entry leaves the time as it is.
    if (it == _dayTimesByPeriod.end()) return;
    // The refresh happens right here, so the wait starts over.
    _skyUpdateTimer = 0.0f;
    _currentTimeOfDay = CalculateCurrentTimeOfDay(it->second);
    UpdateTimeOfDay(_currentTimeOfDay);
}

DayPeriodType SkyboxController::CurrentPeriod() const {
    return _cycle ? _cycle->PeriodAt(_currentTimeOfDay) : DayPeriodType::Morning;
}

glm::vec3 SkyboxController::SunDirection() const { return _sunDir; }

void SkyboxController::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    _currentTimeOfDay += dt;
    // The new day starts at exactly 0; the part of the frame beyond the end is not carried over.
    if (_currentTimeOfDay >= static_cast<float>(_dayDuration)) _currentTimeOfDay = 0.0f;
    const float wait = _data ? _data->TimeUpdateWaitSeconds : 5.0f;
    _skyUpdateTimer += dt;
    const bool underwater = _underwaterEffectData && _underwaterEffectData->IsUnderwater;
    // The sky moves in steps of this wait, while the time itself is exact on every frame.
    if (_skyUpdateTimer >= wait) {
        UpdateTimeOfDay(_currentTimeOfDay);
        _skyUpdateTimer = 0.0f;
    } else if (underwater != _currentIsUnderwater) {
        // Going under or coming up changes the fog without waiting for the timer. If the timer
        // fires on the same frame, that refresh still uses the old mode, and the switch follows on
        // a later frame.
        _currentIsUnderwater = underwater;
        UpdateFog(_currentTimeOfDay);
    }
}

void SkyboxController::ApplyTurn(Engine::Light* light, const glm::vec3& axis, float degrees) {
    if (!light) return;
    // Sets an absolute angle and adds nothing to the last one, so errors don't build up. The axis
    // must not be zero.
    light->transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void SkyboxController::UpdateTimeOfDay(float t) {
    const float d = static_cast<float>(std::max(_dayDuration, 1));
    const glm::vec3 sunAxis = _data ? _data->SunAxis : glm::vec3(1, 0, 0);
    const glm::vec3 moonAxis = _data ? _data->MoonAxis : glm::vec3(1, 0, 0);
    // The two angles stay 180 degrees apart: a quarter into the day the sun is at -90 and the moon
    // at 90, and at half they are at 0 and 180.
    ApplyTurn(_sunLight, sunAxis, (2.0f * t / d - 1.0f) * 180.0f);
    ApplyTurn(_moonLight, moonAxis, t / d * 360.0f);

    const glm::vec3 sunForward = _sunLight ? _sunLight->transform().forward() : glm::vec3(0, 0, 1);
    const glm::vec3 moonForward = _moonLight ? _moonLight->transform().forward() : glm::vec3(0, 0, 1);
    const auto sunRange = _data ? _data->SunIntensity : Vastel::Common::Utils::FloatRange(0.0f, 1.5f);
    const auto moonRange = _data ? _data->MoonIntensity : Vastel::Common::Utils::FloatRange(0.0f, 0.3f);
    // The dot product is 1 for light shining straight down and negative for light from below. The
    // factor 4 brings full strength early: a maximum of 1.5 is reached at 0.375, with the sun
    // about 22 degrees above the horizon.
    const float sunI = std::clamp(4.0f * glm::dot(sunForward, Down), sunRange.Min, sunRange.Max);
    // The sun takes away from the moon: a sun of 0.4 leaves 0.6 of a moon at 0.3, which is 0.18.
    const float moonI = (1.0f - sunI) * std::clamp(4.0f * glm::dot(moonForward, Down), moonRange.Min, moonRange.Max);
    if (_moonLight) _moonLight->SetIntensity(moonI);
    // When both lights are weak the sun is held at 0.1 so the scene keeps some direct light. The
    // raised value goes to the light alone; the moon was worked out from the real one.
    if (_sunLight) _sunLight->SetIntensity(moonI < 0.2f && sunI < 0.1f ? 0.1f : sunI);

    // Forward is the way the light travels, so its negative points toward the sun.
    _sunDir = -sunForward;
    Engine::Shader::SetGlobalVector("_SunDir", glm::vec4(-sunForward, 0.0f));
    Engine::Shader::SetGlobalVector("_MoonDir", glm::vec4(-moonForward, 0.0f));

    const float f = t / d;
    // Without settings the lights still turn and change strength, but colours and fog are left
    // alone.
    if (_data) {
        const Engine::Color ground = _data->AmbientGroundGradient.Evaluate(f);
        Engine::RenderSettings::SetAmbientSkyColor(_data->AmbientSkyGradient.Evaluate(f));
        Engine::RenderSettings::SetAmbientEquatorColor(_data->AmbientEquatorGradient.Evaluate(f));
        Engine::RenderSettings::SetAmbientGroundColor(ground);
        // Clouds take the ground's ambient colour, so they darken and tint along with the scene.
        if (_cloudMat) _cloudMat->SetColor("_BaseColor", ground);
        if (_sunLight) _sunLight->SetColor(_data->SunColorGradient.Evaluate(f));
        if (_moonLight) _moonLight->SetColor(Engine::Color(_data->MoonColor.x, _data->MoonColor.y, _data->MoonColor.z));
        if (_skyMat) {
            _skyMat->SetColor("_SkyTopColor", _data->SkyTopGradient.Evaluate(f));
            _skyMat->SetColor("_SkyHorizonColor", _data->SkyHorizonGradient.Evaluate(f));
            _skyMat->SetColor("_SunColor", _data->SunColorGradient.Evaluate(f));
            _skyMat->SetColor("_MoonColor", Engine::Color(_data->MoonColor.x, _data->MoonColor.y, _data->MoonColor.z));
        }
    }
    UpdateFog(t);
}

// Separate from UpdateTimeOfDay so that LateUpdate can swap the fog alone. It reads
// _currentIsUnderwater, which has to be set before the call.
void SkyboxController::UpdateFog(float t) {
    if (!_data) return;
    const float f = t / static_cast<float>(std::max(_dayDuration, 1));
    const ColorGradientData& gradient = _currentIsUnderwater ? _data->UnderwaterFogGradient : _data->FogGradient;
    const auto& range = _currentIsUnderwater ? _data->UnderwaterFogRange : _data->FogRange;
    Engine::RenderSettings::SetFogColor(gradient.Evaluate(f));
    Engine::RenderSettings::SetFogStartDistance(range.Min);
    Engine::RenderSettings::SetFogEndDistance(range.Max);
}

}  // namespace Tolvarin::Core::Environment
