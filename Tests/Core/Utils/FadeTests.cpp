/*
 * Runs fade tasks on a component and steps frames to see how alpha moves. The fixture builds one
 * panel with a task runner, a canvas group and a graphic; a test starts a fade on the runner, then
 * advances time with Frames. The time scale is engine-wide state and has to be set back after a
 * test.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Scripts/Core/Utils/CvnFade.h"
#include "Scripts/Core/Utils/DefaultEffect.h"
#include "Support/RuntimeFixture.h"

using Tolvarin::Core::Utils::DefaultEffect;

namespace {

// Adds nothing of its own; the tests just need a component to start tasks on.
class Runner : public Engine::Component {};

class FadeTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        auto* object = Engine::GameObject::Create("panel");
        runner = object->AddComponent<Runner>();
        group = object->AddComponent<Engine::CanvasGroup>();
        graphic = object->AddComponent<Engine::Graphic>();
    }
    void TearDown() override {
        // Without this, a test that stops while paused would leave time frozen for the next one.
        Engine::Time::SetTimeScale(1.0f);
        RuntimeFixture::TearDown();
    }
    // Smoothstep, the expected easing: 0 at t = 0, 3 * 0.25 - 2 * 0.125 = 0.5 halfway, 1 at t = 1.
    static float Smooth(float t) { return 3 * t * t - 2 * t * t * t; }

    Runner* runner = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Graphic* graphic = nullptr;
};

TEST_F(FadeTest, ACanvasGroupEasesToItsTargetAndEndsExactlyThere) {
    group->SetAlpha(1.0f);
    runner->StartTask(DefaultEffect::FadeCanvasGroup(group, 0.5f, 0.0f));  // 30 frames of 1/60 s
    EXPECT_EQ(group->alpha(), 1.0f);
    Frames(15);
    EXPECT_NEAR(group->alpha(), 1.0f - Smooth(0.5f), 1e-4f);
    Frames(15);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
    // Thirty summed float steps may stop just short of 0.5 s, so one more frame is given before
    // the exact comparison.
    Frames(1);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(FadeTest, AGraphicFadeKeepsItsColour) {
    graphic->SetColor({0.2f, 0.4f, 0.6f, 0.0f});
    runner->StartTask(DefaultEffect::FadeGraphic(graphic, 0.25f, 1.0f));
    Frames(20);
    EXPECT_EQ(graphic->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(FadeTest, ScaledFadesStandStillWhilePausedAndUnscaledOnesGoOn) {
    auto* other = Engine::GameObject::Create("other")->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    other->SetAlpha(0.0f);
    Engine::Time::SetTimeScale(0.0f);
    runner->StartTask(Corvane::Tools::CvnFade::FadeCanvasGroup(group, 0.5f, 1.0f, false));
    runner->StartTask(Corvane::Tools::CvnFade::FadeCanvasGroup(other, 0.5f, 1.0f, true));
    // 40 frames are about 0.67 s, longer than the 0.5 s fade.
    Frames(40);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(other->alpha(), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(FadeTest, AFadeEndsQuietlyWhenItsTargetGoes) {
    auto* target = Engine::GameObject::Create("target")->AddComponent<Engine::CanvasGroup>();
    runner->StartTask(DefaultEffect::FadeCanvasGroup(target, 1.0f, 0.0f));
    Frames(5);
    Engine::Destroy(target->gameObject());
    Frames(60);
    EXPECT_EQ(runtime->tasks().RunningCount(), 0u);
    // No frame runs between these starts and the count, so a null target must end the task at
    // once.
    runner->StartTask(DefaultEffect::FadeCanvasGroup(nullptr, 1.0f, 0.0f));
    runner->StartTask(DefaultEffect::FadeGraphic(nullptr, 1.0f, 0.0f));
    EXPECT_EQ(runtime->tasks().RunningCount(), 0u);
}

}  // namespace
