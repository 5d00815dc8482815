// The day/night cycle: period hours and boundaries, the sun and moon turns and
// intensities, the day's wrap, the saved time's rounding, period jumps, and the
// fog following the underwater flag at once.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Environment/SkyboxController.h"
#include "Scripts/Core/Environment/SkyboxSettingsData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/PlayerUnderwaterEffectData.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Core::Environment::SkyboxController;
using Tolvarin::Core::Environment::SkyboxSettingsData;
using Tolvarin::Core::Worlds::Data::DayNightCycleData;
using Tolvarin::Core::Worlds::Data::DayPeriodTimeData;
using Tolvarin::Core::Worlds::Data::DayPeriodType;

// With the default 3600-second day an hour lasts 150 seconds, which is the factor behind the times
// used in the tests below.
DayNightCycleData Cycle(std::vector<DayPeriodTimeData> periods, int duration = 3600) {
    DayNightCycleData cycle;
    cycle.DayDuration = duration;
    cycle.SetPeriods(std::move(periods));
    return cycle;
}

// Degrees between two rotations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the doubling. A quaternion and its negative are the same rotation, so the sign is dropped,
    // and the min keeps a rounding error above 1 from making acos return NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}
// The tolerance cannot be much tighter: near 1, a single float rounding step in the dot product
// already reads as about 0.04 degrees.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return AngleBetween(a, b) < 0.05f; }
glm::quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

TEST(DayNightCycleTest, PeriodsTurnIntoSecondsRoundedHalfToEven) {
    const DayNightCycleData cycle = Cycle({{DayPeriodType::Morning, 6.5f}, {DayPeriodType::Noon, 12.0f}});
    // Noon is 12 / 24 * 3600 = 1800 seconds, and 6.5 hours is 975.
    EXPECT_EQ(cycle.CalculateDayTime(DayPeriodType::Noon), 1800);
    EXPECT_EQ(cycle.CalculateDayTime(DayPeriodType::Morning), 975);
    EXPECT_EQ(cycle.CalculateDayTime(DayPeriodType::Night), 975) << "an unlisted period takes the first one's hour";
    // 0.3 h of a 100 s day is 1.25 s; 0.36 h is 1.5 s, which rounds to the even 2.
    EXPECT_EQ(Cycle({{DayPeriodType::Morning, 0.3f}}, 100).CalculateDayTime(DayPeriodType::Morning), 1);
    EXPECT_EQ(Cycle({{DayPeriodType::Morning, 0.36f}}, 100).CalculateDayTime(DayPeriodType::Morning), 2);
    // With no periods there is no first hour to fall back on, and the result is 0.
    EXPECT_EQ(Cycle({}).CalculateDayTime(DayPeriodType::Noon), 0);
}

TEST(DayNightCycleTest, ThePeriodOfAnHourIsTheOneThatStartedLast) {
    const DayNightCycleData cycle = Cycle({{DayPeriodType::Morning, 6.0f},
                                           {DayPeriodType::Noon, 12.0f},
                                           {DayPeriodType::Evening, 18.0f},
                                           {DayPeriodType::Night, 22.0f}});
    // A period includes its own starting hour. Before the first one begins, the last period of the
    // list still runs from the evening before, so midnight and 5.99 h are both Night.
    struct Case {
        float hour;
        DayPeriodType period;
    } cases[] = {{0.0f, DayPeriodType::Night},    {5.99f, DayPeriodType::Night}, {6.0f, DayPeriodType::Morning},
                 {11.99f, DayPeriodType::Morning}, {12.0f, DayPeriodType::Noon}, {17.99f, DayPeriodType::Noon},
                 {18.0f, DayPeriodType::Evening}, {22.0f, DayPeriodType::Night}, {23.5f, DayPeriodType::Night}};
    for (const Case& c : cases) EXPECT_EQ(cycle.PeriodAt(c.hour * 150.0f), c.period) << c.hour << " h";
}

class SkyTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        data = assets->Load<SkyboxSettingsData>(SkyboxSettingsData::AssetPath);
        underwater = assets->Load<Tolvarin::Player::PlayerUnderwaterEffectData>(
            Tolvarin::Player::PlayerUnderwaterEffectData::AssetPath);
        ASSERT_NE(data, nullptr);
        ASSERT_NE(underwater, nullptr);
        // Night is left out on purpose of the list: the period jump test needs a period this cycle
        // does not have.
        cycle = Cycle({{DayPeriodType::Morning, 6.0f}, {DayPeriodType::Noon, 12.0f}, {DayPeriodType::Evening, 18.0f}});
    }
    void TearDown() override {
        // The underwater flag and the render settings are shared state that outlives a single sky,
        // so both are put back before the base fixture shuts down.
        underwater->ResetEffect();
        Engine::RenderSettings::Reset();
        RuntimeFixture::TearDown();
    }
    // pivotPitch tips the path as the scenes do (90: the noon sun straight overhead).
    SkyboxController* MakeSky(float time, float pivotPitch = 0.0f) {
        Engine::GameObject* sky = Engine::GameObject::Create("Sky");
        sky->transform().SetEulerAngles({pivotPitch, 0.0f, 0.0f});
        // Both lights are children of the sky, so tipping the parent tips their paths while their
        // local rotations stay the same. The fixture's pointers always name the lights of the
        // latest MakeSky call.
        sun = Engine::GameObject::Create("Sun", &sky->transform())->AddComponent<Engine::Light>();
        moon = Engine::GameObject::Create("Moon", &sky->transform())->AddComponent<Engine::Light>();
        auto* controller = sky->AddComponent<SkyboxController>();
        controller->_data = data;
        controller->_underwaterEffectData = underwater;
        controller->_sunLight = sun;
        controller->_moonLight = moon;
        // Init comes last because it already applies the given time to the lights and settings
        // assigned above. It receives the address of the fixture's cycle, which therefore has to
        // outlive the controller.
        controller->Init(&cycle, time);
        return controller;
    }

    const SkyboxSettingsData* data = nullptr;
    Tolvarin::Player::PlayerUnderwaterEffectData* underwater = nullptr;
    DayNightCycleData cycle;
    Engine::Light* sun = nullptr;
    Engine::Light* moon = nullptr;
};

TEST_F(SkyTest, SunAndMoonTurnAboutTheirAxesOverTheDay) {
    // The sun's angle is time / 3600 * 360 - 180 and the moon stays 180 degrees ahead of it: at
    // 900 seconds that gives -90 and 90.
    struct Case {
        float time, sunDegrees, moonDegrees;
    } cases[] = {{0.0f, -180.0f, 0.0f}, {900.0f, -90.0f, 90.0f}, {1800.0f, 0.0f, 180.0f}, {2700.0f, 90.0f, 270.0f}};
    SkyboxController* sky = MakeSky(0.0f);
    for (const Case& c : cases) {
        sky->UpdateTimeOfDay(c.time);
        EXPECT_TRUE(SameRotation(sun->transform().localRotation(), AboutX(c.sunDegrees))) << "sun at " << c.time;
        EXPECT_TRUE(SameRotation(moon->transform().localRotation(), AboutX(c.moonDegrees))) << "moon at " << c.time;
        const glm::vec4 sunDir = Engine::Shader::GetGlobalVector("_SunDir");
        // A light shines along its forward axis, so the direction towards the sun is the opposite
        // vector and the two add up to zero.
        EXPECT_NEAR(glm::length(glm::vec3(sunDir) + sun->transform().forward()), 0.0f, 1e-5f) << "_SunDir points at the sun";
    }
}

TEST_F(SkyTest, IntensitiesFollowTheSunAndMoonHeights) {
    // Untipped, the noon sun and the opposite moon both lie on the horizon: the sun keeps 0.1.
    MakeSky(1800.0f);
    EXPECT_FLOAT_EQ(sun->intensity(), 0.1f);
    EXPECT_FLOAT_EQ(moon->intensity(), 0.0f);

    // Tipped straight up, noon is full sun and midnight full moon.
    SkyboxController* sky = MakeSky(1800.0f, 90.0f);
    EXPECT_FLOAT_EQ(sun->intensity(), data->SunIntensity.Max);
    EXPECT_FLOAT_EQ(moon->intensity(), 0.0f);
    EXPECT_GT(sky->SunDirection().y, 0.99f);
    sky->UpdateTimeOfDay(0.0f);
    EXPECT_FLOAT_EQ(moon->intensity(), data->MoonIntensity.Max);
    // The 0.1 the sun keeps at the horizon is not a fixed minimum; with the moon at full strength
    // it drops to 0.
    EXPECT_FLOAT_EQ(sun->intensity(), 0.0f) << "a bright moon lights the night alone";
    EXPECT_LT(sky->SunDirection().y, -0.99f);
}

TEST_F(SkyTest, TheSkyTurnsEveryFewSecondsAndTheDayWraps) {
    SkyboxController* sky = MakeSky(1800.0f, 90.0f);
    const glm::quat atInit = sun->transform().localRotation();
    Frames(60);  // one second: the time runs on, the sky waits
    EXPECT_NEAR(sky->CurrentTimeOfDaySeconds(), 1801.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(sun->transform().localRotation(), atInit));
    // Six seconds have passed in all, but the sky last turned at five: 5 / 3600 * 360 = 0.5
    // degrees. Following the time every frame would give 0.6, which the tolerance rules out.
    Frames(5 * 60);
    // The tick came 5 s after the start, at 1805 s: the sun turned 0.5 degrees past noon.
    EXPECT_NEAR(AngleBetween(sun->transform().localRotation(), atInit), 0.5f, 0.02f) << "turned at the 5 s tick";

    // One frame adds about 0.0167 seconds and passes 3600. The small remainder is dropped, not
    // carried into the new day.
    sky->Init(&cycle, 3599.99f);
    Frames(1);
    EXPECT_EQ(sky->CurrentTimeOfDaySeconds(), 0.0f) << "the day restarts at exactly 0";
}

TEST_F(SkyTest, TheSavedTimeRoundsHalvesToEven) {
    // Both times are exact in a float, so they are true halves. 1800.5 going to 1800 rules out
    // rounding halves up, and 1801.5 going to 1802 rules out cutting the fraction off.
    SkyboxController* sky = MakeSky(1800.5f);
    EXPECT_EQ(sky->GetCurrentTimeOfDay(), 1800);
    sky->Init(&cycle, 1801.5f);
    EXPECT_EQ(sky->GetCurrentTimeOfDay(), 1802);
}

TEST_F(SkyTest, TheDayPeriodChannelJumpsToListedPeriodsOnly) {
    SkyboxController* sky = MakeSky(100.0f);
    Frames(1);
    auto* events = Tolvarin::Game::GameHub::FindEvents();
    ASSERT_TRUE(events && events->DayPeriodSetEvent);
    // The channel carries a plain int, hence the cast. Evening starts at 18 h, and 18 * 150 = 2700
    // seconds.
    events->DayPeriodSetEvent->Notify(static_cast<int>(DayPeriodType::Evening));
    EXPECT_FLOAT_EQ(sky->CurrentTimeOfDaySeconds(), 2700.0f);
    EXPECT_EQ(sky->CurrentPeriod(), DayPeriodType::Evening);
    // CalculateDayTime answers an unlisted period with the first one's hour, which would be 900
    // here. The jump must therefore check that the period is listed before using that time.
    events->DayPeriodSetEvent->Notify(static_cast<int>(DayPeriodType::Night));
    EXPECT_FLOAT_EQ(sky->CurrentTimeOfDaySeconds(), 2700.0f) << "the cycle lists no night: ignored";
}

TEST_F(SkyTest, FogSwitchesToTheUnderwaterLookAtOnce) {
    SkyboxController* sky = MakeSky(1800.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), data->FogRange.Max);
    underwater->IsUnderwater = true;
    Frames(1);  // not at the next 5 s tick
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStartDistance(), data->UnderwaterFogRange.Min);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), data->UnderwaterFogRange.Max);
    // The gradient is read at the fraction of the day that has passed, about 0.5 here, so the
    // colour also has to belong to the current frame's time.
    EXPECT_EQ(Engine::RenderSettings::fogColor(), data->UnderwaterFogGradient.Evaluate(sky->CurrentTimeOfDaySeconds() / 3600.0f));
    underwater->IsUnderwater = false;
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), data->FogRange.Max);
    // Loading the sky clears a flag left over from the last scene.
    underwater->IsUnderwater = true;
    // Init lowers the flag itself; no frame runs between this call and the check.
    sky->Init(&cycle, 0.0f);
    EXPECT_FALSE(underwater->IsUnderwater);
}

TEST(SkyboxSettingsTest, ShippedSkyLooksLikeItsTimeOfDay) {
    // Opens the shipped data directly, since this test needs no running game.
    Engine::AssetDatabase assets(TOLVARIN_SOURCE_DIR "/Assets/Data");
    const auto* data = assets.Load<SkyboxSettingsData>(SkyboxSettingsData::AssetPath);
    ASSERT_NE(data, nullptr);
    // The Rec. 709 weights, in which green counts most and blue least, so a deep blue still counts
    // as dark.
    auto luminance = [](const Engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // Times as fractions of the day, the scale the gradients are read on: 23 h is 23 / 24 and 6 h
    // is 0.25.
    const float night = 23.0f / 24.0f, morning = 0.25f, noon = 0.5f, evening = 0.75f;
    const Engine::Color noonTop = data->SkyTopGradient.Evaluate(noon);
    EXPECT_GT(noonTop.b, noonTop.r) << "a blue noon sky";
    EXPECT_LT(luminance(data->SkyTopGradient.Evaluate(night)), 0.1f) << "a dark night sky";
    for (float warm : {morning, evening}) {
        const Engine::Color horizon = data->SkyHorizonGradient.Evaluate(warm);
        EXPECT_GT(horizon.r, horizon.b) << "a warm horizon at " << warm;
    }
    EXPECT_NE(data->SkyHorizonGradient.Evaluate(morning), data->SkyHorizonGradient.Evaluate(evening))
        << "morning and evening each have their own colours";
    // Compared as a ratio, so the overall brightness of the palette can be retuned as long as noon
    // stays more than three times as bright as night.
    EXPECT_GT(luminance(data->AmbientSkyGradient.Evaluate(noon)), 3.0f * luminance(data->AmbientSkyGradient.Evaluate(night)));
}

}  // namespace
