// Scene 2 with sound: the scripted walk, jump, dig and place-back session lists its
// sounds in the snapshot, and the stored look sensitivity sets how far the mouse turns.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Platform/PlayerPrefs.h"
#include "Game/CreativeSceneFixture.h"
#include "Game/PlaySession.h"
#include "Scripts/Core/Settings/GameSettingsSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

namespace {

TEST(AudioSceneExecutable, TheScriptedSessionListsEverySoundItMade) {
    using namespace TestSupport::PlaySession;
    TestSupport::TempDir dir;
    // The shared session, and one more jump from standing before it ends.
    std::string script = Script;
    const auto quit = script.find("9.0 quit");
    ASSERT_NE(quit, std::string::npos);
    script.replace(quit, std::string::npos, "9.0 key down space\n9.1 key up space\n9.5 quit\n");
    std::ofstream(dir / "play.txt") << script;
    auto result = TestSupport::RunGame({"--headless", "--scene", "2", "--fixed-dt", FixedDt, "--data-dir",
                                        (dir / "data").string(), "--input-script", (dir / "play.txt").string(),
                                        "--state-out", (dir / "state.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto state = nlohmann::json::parse(TestSupport::ReadText(dir / "state.json"), nullptr, false);
    ASSERT_TRUE(state.contains("audio")) << state.dump();
    const auto& audio = state["audio"];
    EXPECT_EQ(audio["device"], "null");
    for (const char* track : {"Movement", "Jump", "Hit", "DestroyBlock", "ItemPickup", "UseItem"})
        EXPECT_GE(audio["tracksPlayed"].value(track, 0), 1) << track << ": " << audio.dump();
    EXPECT_GE(audio["tracksPlayed"].value("Hit", 0), 2) << "a hit per dig stroke";
    for (const char* group : {"Master", "Music", "Sfx"}) EXPECT_FLOAT_EQ(audio["volumes"][group].get<float>(), 1.0f) << group;
    EXPECT_EQ(result.err.find("Sound not loaded"), std::string::npos) << result.err;
}

// A window on SDL's dummy sound driver: the sound card path opens, the music of
// the menu and the world's music and ambience play, and nothing logs an error.
TEST(WindowAudio, AWindowRunPlaysMusicOnTheSoundDevice) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY: window tests run under xvfb-run (scripts/test)";
    TestSupport::TempDir dir;
    auto result = TestSupport::RunProcess("/usr/bin/env", {"SDL_AUDIODRIVER=dummy", TOLVARIN_EXE, "--scene", "2", "--frames", "40",
                                                           "--data-dir", (dir / "data").string(), "--state-out",
                                                           (dir / "state.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto state = nlohmann::json::parse(TestSupport::ReadText(dir / "state.json"), nullptr, false);
    ASSERT_TRUE(state.contains("audio")) << state.dump();
    EXPECT_EQ(state["audio"]["device"], "sdl") << result.err;
    EXPECT_EQ(state["audio"]["playing"], nlohmann::json::array({"Music", "Ambience"})) << state["audio"].dump();
    EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
}

class LookSensitivity : public TestSupport::CreativeSceneFixture {
protected:
    // Degrees the body turns for one mouse move to the right.
    float TurnFor(float pixels) {
        const glm::vec3 f0 = dude->transform().forward();
        MouseMove(pixels, 0.0f);
        Frames(2);
        const glm::vec3 f1 = dude->transform().forward();
        float a0 = std::atan2(f0.x, f0.z), a1 = std::atan2(f1.x, f1.z);
        return glm::degrees(std::remainder(a1 - a0, 2.0f * glm::pi<float>()));
    }
};

TEST_F(LookSensitivity, TheStoredFractionScalesHowFarTheMouseTurnsTheView) {
    Engine::PlayerPrefs::SetFloat("SensivityPercentage", 0.25f);  // 0.5 of the range maximum 2
    BootCreativeWorld(60);
    ASSERT_NE(dude, nullptr);
    const float slow = TurnFor(40.0f);
    EXPECT_GT(slow, 0.1f) << "a move to the right turns right";

    auto* settings = Tolvarin::Game::GameHub::One()->Settings();
    ASSERT_NE(settings, nullptr);
    settings->SaveSensivitySetting(1.0f);  // 2
    const float fast = TurnFor(40.0f);
    EXPECT_NEAR(fast / slow, 4.0f, 0.05f) << slow << " then " << fast;
}

}  // namespace
