// The hub's full-screen effects: fades run on the unscaled clock (they finish while
// the game is paused), a fade out clears the vignette, the vignette hides at exactly
// 0, a new stat flash replaces the running one, and the loading cube types its
// phrases in turn.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Players/Stats/PlayerStatEffectSetting.h"
#include "Scripts/Game/Effects/CubeLoadEffect.h"
#include "Scripts/Game/Effects/ScreenEffectSystem.h"
#include "Support/RuntimeFixture.h"

namespace {

using Tolvarin::Game::Effects::ScreenEffectSystem;

// Runs a task of the service to its end, as the hub does.
class Runner : public Engine::Component {};

// Holds the effect system and a second component on another object that hosts the fade and loading
// tasks. Tests start a service's task on the runner, advance time with Frames, then read the
// service's image fields directly.
class ScreenEffectsTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        effects = Engine::GameObject::Create("Effects")->AddComponent<ScreenEffectSystem>();
        runner = Engine::GameObject::Create("Runner")->AddComponent<Runner>();
        Frames(1);
    }
    void TearDown() override {
        // The time scale is global to the engine, and a test here sets it to 0. Restoring it in
        // TearDown covers a test that leaves early as well.
        Engine::Time::SetTimeScale(1.0f);
        RuntimeFixture::TearDown();
    }
    ScreenEffectSystem* effects = nullptr;
    Runner* runner = nullptr;
};

TEST_F(ScreenEffectsTest, FadesRunOnTheUnscaledClockAndAFadeOutClearsTheVignette) {
    EXPECT_FALSE(effects->_fadeImage->gameObject()->activeSelf()) << "every effect starts hidden";
    // The scale stays 0 to the end of this test, so the fade out further down is measured on a
    // stopped game clock too.
    Engine::Time::SetTimeScale(0.0f);
    runner->StartTask(effects->FadeIn());
    Frames(60);  // 1 s of the 1.5 s fade
    EXPECT_TRUE(effects->_fadeImage->gameObject()->activeSelf());
    // A linear fade would stand near 1 / 1.5 = 0.67 here. The wide bounds prove movement without
    // fixing the curve.
    EXPECT_GT(effects->_fadeImage->alpha(), 0.3f) << "the fade moves while the game is paused";
    EXPECT_LT(effects->_fadeImage->alpha(), 1.0f);
    // 60 + 35 = 95 frames is about 1.58 s, just past the 1.5 s fade, so the alpha must have landed
    // on 1 exactly.
    Frames(35);
    EXPECT_FLOAT_EQ(effects->_fadeImage->alpha(), 1.0f);

    effects->ShowVignetteEffect(0.4f);
    runner->StartTask(effects->FadeOut());
    Frames(95);
    EXPECT_FALSE(effects->_fadeImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(effects->_vignetteImage->alpha(), 0.0f) << "no vignette is left after a fade out";
    EXPECT_TRUE(effects->_vignetteImage->gameObject()->activeSelf()) << "it stays active until it is set again";
}

TEST_F(ScreenEffectsTest, TheVignetteHidesAtExactlyZeroAndAStatFlashReplacesTheRunningOne) {
    const struct {
        float alpha;
        bool active;
    } cases[] = {{0.5f, true}, {0.01f, true}, {0.0f, false}};
    // The zero row has to come last: the image is active from the rows before it, so the check
    // sees it being switched off.
    for (const auto& c : cases) {
        effects->ShowVignetteEffect(c.alpha);
        EXPECT_EQ(effects->_vignetteImage->gameObject()->activeSelf(), c.active) << c.alpha;
        if (c.active) {
            EXPECT_FLOAT_EQ(effects->_vignetteImage->alpha(), c.alpha);
        }
    }

    Tolvarin::Core::Players::Stats::PlayerStatEffectSetting red, blue;
    red.EffectColor = Engine::Color::FromVec4({1.0f, 0.0f, 0.0f, 1.0f});
    red.EffectDuration = 1.0f;
    blue.EffectColor = Engine::Color::FromVec4({0.0f, 0.0f, 1.0f, 1.0f});
    blue.EffectDuration = 0.5f;
    effects->PlayPlayerStatEffect(red);
    Frames(30);
    effects->PlayPlayerStatEffect(blue);
    // One frame is 1/30 of blue's 0.5 s, so a linear flash would still be near 0.97, above the 0.9
    // limit. Red, half way through its own second, would show in the x channel.
    Frames(1);
    const glm::vec4 now = effects->_statEffectImage->color();
    EXPECT_GT(now.z, 0.9f) << "the second flash has its own colour";
    EXPECT_LT(now.x, 0.1f);
    EXPECT_GT(now.w, 0.9f) << "and starts at full alpha";
    Frames(40);
    EXPECT_FALSE(effects->_statEffectImage->gameObject()->activeSelf()) << "the first never comes back";
}

TEST_F(ScreenEffectsTest, TheLoadingCubeTypesEachPhraseThenTheNext) {
    Tolvarin::Game::Effects::CubeLoadEffect* cube = effects->Cube();
    ASSERT_NE(cube, nullptr);
    cube->_fallbackPhrases = {"ab", "c", "de"};
    // With no localized phrases the cube falls back to the list above. Both lists are set before
    // the task starts.
    cube->_localizedPhrases.clear();
    cube->_typingSpeed = 0.5f;
    cube->_fullTextShowDuration = 2.0f;
    runner->StartTask(effects->BeginCreativeWorldLoadEffect());
    Frames(95);  // the fade in
    ASSERT_TRUE(effects->_creativeWorldLoadImage->gameObject()->activeSelf());
    std::vector<std::string> seen;
    for (int i = 0; i < 60 * 16; ++i) {
        Frames(1);
        const std::string& text = cube->_label->text();
        // Records a text when it differs from the last one recorded and skips the blank line, so
        // the test pins the order of the steps and not their timing.
        if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
    }
    // "ab" gives "a", "ab"; "c" gives itself; "de" gives "d", "de"; then the list wraps round to
    // "a", "ab".
    const std::vector<std::string> expected = {"a", "ab", "c", "d", "de", "a", "ab"};
    // Must be an ASSERT: the range built below reads that many entries from seen, and a shorter
    // list would be read past its end.
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(expected.size())), expected);
    runner->StartTask(effects->EndCreativeWorldLoadEffect());
    Frames(1);
    EXPECT_FALSE(effects->_creativeWorldLoadImage->gameObject()->activeSelf());
    EXPECT_TRUE(cube->_label->text().empty()) << "the cube stops and clears its line";
}

}  // namespace
