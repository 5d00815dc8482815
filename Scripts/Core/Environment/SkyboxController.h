// The world's time of day and the sky that shows it: the time runs on scaled time
// and wraps at the end of the day; every few seconds the sun and moon turn, their
// intensities, the ambient, sky, cloud and fog colours follow the authored
// gradients, and the fog switches at once when the eye goes under or out of water.
#pragma once

#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Worlds/Data/DayPeriodType.h"

namespace Engine {
class Light;
class Material;
}  // namespace Engine
namespace Tolvarin::Core::Worlds::Data { class DayNightCycleData; }
namespace Tolvarin::Player { class PlayerUnderwaterEffectData; }

namespace Tolvarin::Core::Environment {

class SkyboxSettingsData;

class SkyboxController : public Engine::Component {
public:
    // Editor-set.
    const SkyboxSettingsData* _data = nullptr;
    Player::PlayerUnderwaterEffectData* _underwaterEffectData = nullptr;
    int _dayDuration = 3600;
    Engine::Light* _sunLight = nullptr;
    Engine::Light* _moonLight = nullptr;
    std::shared_ptr<Engine::Material> _cloudMat;
    // The sky shader's material: its zenith, horizon, sun and moon colours.
    std::shared_ptr<Engine::Material> _skyMat;

    // Called by the mode controller before the world loads, with the saved time.
    void Init(const Worlds::Data::DayNightCycleData* cycle, float currentTimeOfDay);
    // Whole seconds, halves to even: what the world saves.
    int GetCurrentTimeOfDay() const;
    float CurrentTimeOfDaySeconds() const { return _currentTimeOfDay; }
    int DayDuration() const { return _dayDuration; }
    // Jumps to the start of the period; periods the cycle does not list are ignored.
    void SetDayPeriod(Worlds::Data::DayPeriodType period);
    float CalculateCurrentTimeOfDay(float hours) const;
    // The period now, from the cycle's start hours (Morning without a cycle).
    Worlds::Data::DayPeriodType CurrentPeriod() const;
    glm::vec3 SunDirection() const;

    // The full sky update at time t (seconds), as the timer runs it.
    void UpdateTimeOfDay(float t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateFog(float t);
    void ApplyTurn(Engine::Light* light, const glm::vec3& axis, float degrees);

    float _skyUpdateTimer = 0.0f;
    float _currentTimeOfDay = 0.0f;
    bool _currentIsUnderwater = false;
    const Worlds::Data::DayNightCycleData* _cycle = nullptr;
    std::map<Worlds::Data::DayPeriodType, float> _dayTimesByPeriod;
    glm::vec3 _sunDir{0.0f, 1.0f, 0.0f};
    Engine::Subscription _dayPeriodSet;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Core::Environment
