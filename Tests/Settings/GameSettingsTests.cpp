// Look sensitivity and graphics quality from the preference store: defaults, the
// clamps on stored values, refused levels, and the desktop running at full quality.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Scripts/Core/Settings/GameSettingsData.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IGameInputSystem.h"
#include "Support/RuntimeFixture.h"

namespace {

using Engine::PlayerPrefs;
using Engine::QualitySettings;
using Tolvarin::Core::Settings::GameSettingsData;
using Tolvarin::Core::Settings::GameSettingsSystem;

// An input system that reports a desktop. IsPlayGamePC is the answer the quality test relies on;
// the other members fill in the interface.
class DesktopInput : public Engine::Component, public Tolvarin::Core::IGameInputSystem {
public:
    Engine::Event<>& OnDeviceChangedEvent() override { return _changed; }
    Tolvarin::Core::GameInputType InputType() const override { return Tolvarin::Core::GameInputType::Keyboard; }
    void ShowCursor(bool) override {}
    void DebugInputType(Tolvarin::Core::GameInputType) override {}
    bool IsPlayGamePC() const override { return true; }

private:
    Engine::Event<> _changed;
};

// Runs the settings on three hand-made levels with different frame rates, so the engine's target
// frame rate tells which level was applied: 30 for level 0, 45 for level 1 and 60 for level 2.
class GameSettingsTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        data.Levels.resize(3);
        const int rates[] = {30, 45, 60};
        for (int i = 0; i < 3; ++i) data.Levels[static_cast<std::size_t>(i)].TargetFrameRate = rates[i];
    }
    void TearDown() override {
        // The quality level and the target frame rate are global to the engine, so they are put
        // back here for the tests that follow.
        QualitySettings::SetQualityLevel(QualitySettings::HighestLevel());
        Engine::Time::SetTargetFrameRate(-1);
        RuntimeFixture::TearDown();
    }
    // The quality model points into Levels, so this must outlive the settings built on it, and the
    // vector must not be resized while they are in use.
    GameSettingsData data;  // Sensivity 0.5, range 0.2..2, default level 1
};

TEST_F(GameSettingsTest, SensitivityIsTheStoredFractionOfTheRangeMaximumClampedToTheRange) {
    EXPECT_FLOAT_EQ(GameSettingsSystem(data).Sensivity, 1.0f) << "nothing stored: the default half of 2";
    const struct {
        float stored, expected;
    } cases[] = {{0.05f, 0.2f}, {1.5f, 2.0f}, {0.75f, 1.5f}, {-3.0f, 0.2f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    // Traced with a maximum of 2: 0.05 gives 0.1 and is raised to 0.2; 1.5 would give 3 and is
    // held at 2; 0.75 gives 1.5; -3 ends at the lower bound. NaN and infinity can't be clamped to
    // a sensible value, so they count as nothing stored and give 0.5 x 2 = 1.
    for (const auto& c : cases) {
        PlayerPrefs::SetFloat("SensivityPercentage", c.stored);
        // Built after the value is stored, because the sensitivity is already set when the
        // constructor returns.
        GameSettingsSystem settings(data);
        EXPECT_FLOAT_EQ(settings.Sensivity, c.expected) << c.stored;
        EXPECT_TRUE(std::isfinite(settings.LoadSensivityPercentage())) << c.stored;
    }
}

TEST_F(GameSettingsTest, SavingASensitivityStoresTheFractionAndAppliesIt) {
    GameSettingsSystem settings(data);
    // The argument is the fraction, not the sensitivity: 0.25 of the maximum 2 is 0.5.
    settings.SaveSensivitySetting(0.25f);
    EXPECT_FLOAT_EQ(settings.Sensivity, 0.5f);
    // A second store opened on the same file reads what was written, not the first store's memory.
    // The -1 default would show up if the key were missing.
    EXPECT_FLOAT_EQ(Engine::PreferenceStore(PlayerPrefs::Store().filePath()).GetFloat("SensivityPercentage", -1.0f), 0.25f)
        << "written to disk at once";
    EXPECT_FLOAT_EQ(GameSettingsSystem(data).Sensivity, 0.5f) << "and read back at the next start";
}

TEST_F(GameSettingsTest, AStoredQualityOutsideTheLevelsUsesTheDefaultLevel) {
    // Valid indices are 0 to 2, so 3 is the first one past the end, -1 lies just below the start
    // and 7 is far outside.
    for (int stored : {7, -1, 3}) {
        PlayerPrefs::SetInt("QualityLevel", stored);
        GameSettingsSystem settings(data);
        auto& model = settings.Quality();
        EXPECT_EQ(model.LevelIndex, 1) << stored;
        // Compares addresses: the model refers to the entry in the settings data and doesn't hold
        // a copy.
        EXPECT_EQ(model.Data, &data.Levels[1]) << stored;
        // This is the highest index, not the number of levels: three levels give 2.
        EXPECT_EQ(model.MaxLevels, 2);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "no hub: not a desktop, the engine follows the index";
        EXPECT_EQ(Engine::Time::targetFrameRate(), 45) << stored;
        EXPECT_EQ(&settings.Quality(), &model) << "the same model afterwards";
    }
}

TEST_F(GameSettingsTest, ChangingTheLevelAppliesAndStoresItAndRefusesUnknownLevels) {
    GameSettingsSystem settings(data);
    Engine::LogCapture log;
    auto& model = settings.ChangeQualityLevel(2);
    EXPECT_EQ(model.LevelIndex, 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    // Read back through a fresh store, so the level must have reached the file without a separate
    // save.
    EXPECT_EQ(Engine::PreferenceStore(PlayerPrefs::Store().filePath()).GetInt("QualityLevel", -1), 2);

    // A refused level logs an error and returns the current model. The level in use, the stored
    // value and the engine's quality all stay at 2.
    for (int bad : {3, -1}) {
        auto& same = settings.ChangeQualityLevel(bad);
        EXPECT_EQ(same.LevelIndex, 2) << bad;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to set quality level " + std::to_string(bad)));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(GameSettingsTest, ADesktopRunsTheEngineAtItsHighestLevelWhileTheModelFollowsTheStore) {
    // The hub with its desktop input has to exist before the settings are built, or they would
    // treat the platform as not a desktop.
    Tolvarin::Game::GameHub::CreateHubObject(nullptr, [](Engine::GameObject& hub) { hub.AddComponent<DesktopInput>(); });
    PlayerPrefs::SetInt("QualityLevel", 0);
    GameSettingsSystem settings(data);
    EXPECT_EQ(settings.Quality().LevelIndex, 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::HighestLevel());
    // The frame rate still comes from stored level 0, so on a desktop the engine's quality and the
    // target frame rate can belong to different levels.
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
}

TEST_F(GameSettingsTest, TheShippedLevelsHaveCaptionsInTheSelectedLanguage) {
    auto* shipped = assets->Load<GameSettingsData>(GameSettingsData::AssetPath);
    ASSERT_NE(shipped, nullptr);
    // An ASSERT, since the checks below index entries 0 and 3.
    ASSERT_EQ(shipped->Levels.size(), 4u);
    EXPECT_EQ(shipped->Levels[0].Name(), "Low");
    EXPECT_EQ(shipped->Levels[3].Name(), "Ultra");
    // With nothing stored, the shipped default has to come to a sensitivity of 1.
    EXPECT_EQ(GameSettingsSystem(*shipped).Sensivity, 1.0f);
}

TEST(QualityLevels, EachLevelDrawsAtLeastAsFarAsTheOneBelow) {
    const auto& levels = QualitySettings::levels();
    ASSERT_GE(levels.size(), 3u);
    // Strictly greater: two neighbouring levels with the same distance would fail. The loop starts
    // at 1 so that i - 1 is a valid index.
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i].drawDistanceScale, levels[i - 1].drawDistanceScale);
    EXPECT_FLOAT_EQ(levels.back().drawDistanceScale, 1.0f) << "the highest draws the full distance";
}

}  // namespace
