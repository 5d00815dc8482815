/*
 * Starts tweens on UI objects, advances time with Frames() and compares the animated properties
 * with values worked out for that moment. The expected numbers rest on 60 frames to a second, so
 * Frames(30) is half a second of unscaled time. TweenManager holds the running tweens, and several
 * tests end by checking that its count is back to zero. The cases cover time scale, delays,
 * easing, sequences, killing, destroyed targets, loops and shakes.
 */
#include <gtest/gtest.h>

#include "Engine/Tween/Tweens.h"
#include "UI/UITestSupport.h"

using namespace Engine;

namespace {

class TweenTest : public TestSupport::UIFixture {};

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesGoOn) {
    auto* group = Root()->gameObject()->AddComponent<CanvasGroup>();
    auto* image = Panel("Image", Root(), {0, 0}, {10, 10});
    group->SetAlpha(0.0f);
    // SetUpdate(true) puts this tween on unscaled time, so it runs on while the time scale is
    // zero. The image's tween below stays on game time.
    Tweens::Fade(group, 1.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    Tweens::Fade(image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);  // not even started
    Frames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    Time::SetTimeScale(0.5f);
    // 60 frames at a time scale of 0.5 are half a second for the image, which takes its alpha from
    // 1 to 0.5.
    Frames(60);  // half a second of game time
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    Frames(60);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DelaysEasesAndCompletion) {
    auto* image = Panel("Image", Root(), {0, 0}, {10, 10});
    int completed = 0;
    // The delay takes 30 frames and the tween another 30. The fill keeps its starting value of 1
    // until the delay is over.
    Tweens::Fill(image, 0.0f, 0.5f)->SetDelay(0.5f).SetEase(Ease::InOutSine).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    Frames(15);  // half way, where in-out sine is exactly half
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(completed, 1);
    // Runs on past the end to show that the callback does not fire a second time.
    Frames(5);
    EXPECT_EQ(completed, 1);
}

// Calls the curves directly, without frames. In-out cubic at 0.25 is 4 * 0.25^3 = 0.0625, and at
// 0.75 it is the mirror image, 1 - 0.0625 = 0.9375.
TEST_F(TweenTest, EaseCurvesHitTheirKnownPoints) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)}, {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 1.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease);
    // Out-back overshoots before settling.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    Ease parsed;
    EXPECT_TRUE(TryParseEase("InOutSine", parsed));
    EXPECT_EQ(parsed, Ease::InOutSine);
    EXPECT_FALSE(TryParseEase("Wobble", parsed));
}

// The timeline is: fade in and move from 0 to 0.5 s, callback at 0.5, pause until 1.5, fade out
// until 2.
TEST_F(TweenTest, SequencesRunInOrderWithJoinsIntervalsAndCallbacks) {
    auto* group = Root()->gameObject()->AddComponent<CanvasGroup>();
    auto* rt = Box("Panel", Root(), {0, 0}, {10, 10});
    group->SetAlpha(0.0f);
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence(group);
    // The setters return a reference, while the sequence takes shared ownership, so
    // shared_from_this() turns the configured tween back into a shared pointer.
    seq->Append(Tweens::Fade(group, 1.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
    // Join runs beside the tween appended before it and so adds nothing to the duration: 0.5 + 1 +
    // 0.5 = 2.
    seq->Join(Tweens::MoveAnchored(rt, {100, 0}, 0.5f)->SetEase(Ease::Linear).shared_from_this());
    seq->AppendCallback([&] { log.push_back("shown"); });
    seq->AppendInterval(1.0f);
    seq->Append(Tweens::Fade(group, 0.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->duration(), 2.0f);
    Frames(15);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(rt->anchoredPosition().x, 50.0f, 1e-3f);
    // Frame 30 ends the first step, and the callback placed after it must have run by then.
    Frames(15);
    EXPECT_EQ(log, std::vector<std::string>{"shown"});
    Frames(60);  // the interval: nothing moves
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Frames(15);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, KillingStopsOneTargetOrEverythingOfAnObject) {
    auto* rt = Box("Panel", Root(), {0, 0}, {10, 10});
    auto* image = rt->gameObject()->AddComponent<Image>();
    int completed = 0;
    Tweens::Scale(rt->transform(), 2.0f, 1.0f)->OnComplete([&] { ++completed; });
    Tweens::Fade(image, 0.0f, 1.0f)->OnComplete([&] { ++completed; });
    Tweens::Fill(image, 0.0f, 1.0f);
    Frames(10);
    // Tweens are killed by target. The transform has one, and the fade and the fill belong to the
    // image, so they carry on.
    EXPECT_EQ(Tweens::Kill(&rt->transform()), 1);
    float scale = rt->transform().localScale().x;
    Frames(10);
    // A plain kill leaves the property where it was, neither at the start nor at the end value.
    EXPECT_FLOAT_EQ(rt->transform().localScale().x, scale);
    EXPECT_TRUE(TweenManager::IsTweening(image));
    // Kill with complete jumps to the end and runs the callback.
    EXPECT_EQ(TweenManager::KillAllOf(rt->gameObject(), true), 2);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    // The one call comes from the fade. The scale tween was killed without completing, so its
    // callback did not run, and the fill has none.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutCallbacks) {
    auto* rt = Box("Panel", Root(), {0, 0}, {10, 10});
    auto* image = rt->gameObject()->AddComponent<Image>();
    bool called = false;
    Tweens::Fade(image, 0.0f, 1.0f)->OnComplete([&] { called = true; });
    // The tweens here hang on different targets, namely the image, the game object and the
    // transform, and all must end when the object is destroyed.
    auto seq = Tweens::NewSequence(rt->gameObject());
    seq->Append(Tweens::MoveLocal(rt->transform(), {10, 0, 0}, 1.0f)->shared_from_this());
    seq->AppendCallback([&] { called = true; });
    // Endless, so the count at the end would stay above zero if this tween did not end with its
    // target.
    Tweens::RotateLocal(rt->transform(), {0, 0, -90}, 1.0f)->SetLoops(-1);
    Frames(5);
    Destroy(rt->gameObject());
    // Longer than the 60 frames the fade and the sequence need, so their callbacks would have
    // shown up by now.
    Frames(100);  // AddressSanitizer would catch any touch of the freed objects
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, EndlessRotationRestartsEachCycle) {
    auto* rt = Box("Cube", Root(), {0, 0}, {10, 10});
    auto tween = Tweens::RotateLocal(rt->transform(), {0, 0, -90}, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    // Maps the angle from 0..360 to -180..180, so that 315 reads as -45.
    auto z = [&] {
        float a = rt->transform().localEulerAngles().z;
        return a > 180.0f ? a - 360.0f : a;
    };
    Frames(30);
    EXPECT_NEAR(z(), -45.0f, 1e-2f);
    // Frame 90 is halfway through the second cycle. Restart begins again from the starting angle;
    // adding up the cycles would give -135 instead.
    Frames(60);  // one and a half cycles: back at half a quarter turn
    EXPECT_NEAR(z(), -45.0f, 1e-2f);
    EXPECT_TRUE(tween->IsActive());
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyStarted) {
    auto* rt = Box("Icon", Root(), {0, 0}, {10, 10});
    rt->transform().SetLocalScale(glm::vec3(1.0f));
    glm::vec3 pos = rt->transform().localPosition();
    glm::quat rot = rt->transform().localRotation();
    ShakeSettings punch;
    punch.strength = glm::vec3(0.6f);
    // 1.2 s is the 72 frames of the loop below, by which time both one-second shakes have ended
    // too.
    punch.duration = 1.2f;
    punch.frequency = 3;
    Tweens::PunchScale(rt->transform(), punch);
    Tweens::ShakePosition(rt->transform(), 1.0f, glm::vec3(10.0f, 10.0f, 0.0f));
    Tweens::ShakeRotation(rt->transform(), 1.0f, glm::vec3(0.0f, 0.0f, 20.0f));
    float maxScale = 1.0f, maxOffset = 0.0f;
    for (int i = 0; i < 72; ++i) {
        Frames(1);
        maxScale = std::max(maxScale, rt->transform().localScale().x);
        maxOffset = std::max(maxOffset, glm::length(rt->transform().localPosition() - pos));
    }
    // The lower bounds show that something moved. The upper ones come from the strength: 1 + 0.6
    // for the scale, and the diagonal of 10 by 10 for the offset.
    EXPECT_GT(maxScale, 1.3f);
    EXPECT_LE(maxScale, 1.6f + 1e-4f);
    EXPECT_GT(maxOffset, 2.0f);
    EXPECT_LE(maxOffset, 10.0f * std::sqrt(2.0f) + 1e-3f);
    EXPECT_NEAR(rt->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(rt->transform().localPosition() - pos), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(rt->transform().localRotation(), rot)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
    auto* image = Panel("Image", Root(), {0, 0}, {10, 10});
    int completed = 0;
    // Two yoyo loops are one trip to 0 and one back to 1, 30 frames each. The callback runs once
    // after both, not after each loop.
    Tweens::Fade(image, 0.0f, 0.5f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(image->alpha(), 0.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    EXPECT_EQ(completed, 1);
}

}  // namespace
