// Keyframed part animation: sampling a track, the base clip chosen by triggers and
// held by bools, one-shots on top that fade out or hold their last pose, and the
// end event.
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/PartAnimationClip.h"
#include "Engine/Animation/PartAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Support/RuntimeFixture.h"

namespace {

using namespace Engine;

// Plays keyframed clips on a two-part creature and reads back what they do to its transforms.
// Input goes in as bools and triggers on the Animator, Frames() lets the runtime advance, and the
// result is seen in the current clip name, the pose of Arm and Body and the event names gathered
// in raised. Single-key tracks give most clips a constant pose, so a test can tell from the arm's
// pitch which clip is in control and whether a blend is still under way.
PartTrack Track(const char* part, std::vector<PartKeyframe> keys) {
    PartTrack t;
    t.Part = part;
    t.Keys = std::move(keys);
    return t;
}

TEST(PartTrack, HoldsTheEndsAndInterpolatesBetweenKeys) {
    // Keys are time, rotation in degrees and offset. A quarter of the way from the first to the
    // second gives 22.5 of 90 degrees and 0.5 of 2 units; times before 0 or after 1 take the
    // nearest key.
    const PartTrack track = Track("Arm", {{0.0f, {0, 0, 0}, {0, 0, 0}}, {1.0f, {90, 0, 0}, {0, 2, 0}}});
    struct Case {
        float t;
        float pitch;
        float y;
    };
    for (const Case& c : {Case{-1.0f, 0, 0}, Case{0.25f, 22.5f, 0.5f}, Case{0.5f, 45, 1}, Case{3.0f, 90, 2}}) {
        SCOPED_TRACE(c.t);
        glm::quat r;
        glm::vec3 o;
        track.Sample(c.t, r, o);
        EXPECT_NEAR(o.y, c.y, 1e-5f);
        const glm::quat expected = EulerToQuat({c.pitch, 0, 0});
        // A quaternion and its negative are the same rotation, so the dot product may come out as
        // 1 or -1, and its absolute value is compared.
        EXPECT_NEAR(std::abs(glm::dot(r, expected)), 1.0f, 1e-5f);
    }
}

class PartAnimatorTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        PartAnimationClip idle;
        idle.Name = "Idle";
        idle.Triggers = {"Idle"};
        idle.Tracks = {Track("Arm", {{0.0f, {10, 0, 0}}})};
        PartAnimationClip run;
        run.Name = "Run";
        run.WhileBool = "Running";
        run.Tracks = {Track("Arm", {{0.0f, {40, 0, 0}}})};
        PartAnimationClip swing;
        swing.Name = "Swing";
        swing.Loop = false;
        swing.Duration = 0.5f;
        swing.Triggers = {"Swing"};
        swing.EndEvent = "SwingEnd";
        swing.Tracks = {Track("Arm", {{0.0f, {-90, 0, 0}}})};
        // Fall starts as a copy of Swing and so keeps Loop off and the duration of 0.5. A field
        // added to Swing above this line passes to Fall as well unless it is set again here.
        PartAnimationClip fall = swing;
        fall.Name = "Fall";
        fall.Triggers = {"Fall"};
        fall.HoldLastPose = true;
        fall.EndEvent = "FallEnd";
        // This clip moves Body and not Arm, so its held pose can be read from the body's height.
        fall.Tracks = {Track("Body", {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 90}, {0, -1, 0}}})};
        set.Clips = {idle, run, swing, fall};
        set.DefaultClip = "Idle";
        set.BlendTime = 0.2f;

        auto* go = GameObject::Create("Creature");
        body = &GameObject::Create("Body", &go->transform())->transform();
        arm = &GameObject::Create("Arm", body)->transform();
        // The arm gets its rest position before Bind. The clips give it no offset, so its x must
        // still be 0.5 while they play.
        arm->SetLocalPosition({0.5f, 1, 0});
        animator = go->AddComponent<Animator>();
        parts = go->AddComponent<PartAnimator>();
        parts->Bind(&set, animator, {{"Body", body}, {"Arm", arm}});
        events = parts->OnAnimationEvent.Subscribe([this](const std::string& e) { raised.push_back(e); });
    }
    // Folds an angle above 180 degrees to its negative equal, so that 270 reads as -90 and can be
    // compared with the pitch Swing sets.
    float ArmPitch() const {
        float p = QuatToEuler(arm->localRotation()).x;
        return p > 180.0f ? p - 360.0f : p;
    }

    PartAnimationSet set;
    Transform* body = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
    PartAnimator* parts = nullptr;
    std::vector<std::string> raised;
    Subscription events;
};

TEST_F(PartAnimatorTest, ABoolHoldsItsClipAndHandsBackSmoothly) {
    Frames(30);
    EXPECT_EQ(parts->CurrentClipName(), "Idle");
    EXPECT_NEAR(ArmPitch(), 10.0f, 0.01f);
    EXPECT_NEAR(arm->localPosition().x, 0.5f, 1e-5f) << "the rest pose stays under the clip";
    animator->SetBool("Running", true);
    // Three frames end inside the blend time of 0.2, so the pitch must lie strictly between Idle's
    // 10 and Run's 40. The 30 frames further on are enough to finish it.
    Frames(3);
    EXPECT_EQ(parts->CurrentClipName(), "Run");
    EXPECT_GT(ArmPitch(), 10.5f);
    EXPECT_LT(ArmPitch(), 39.5f) << "handed over, not snapped";
    Frames(30);
    EXPECT_NEAR(ArmPitch(), 40.0f, 0.01f);
    animator->SetBool("Running", false);
    Frames(30);
    EXPECT_EQ(parts->CurrentClipName(), "Idle");
    EXPECT_NEAR(ArmPitch(), 10.0f, 0.01f);
}

TEST_F(PartAnimatorTest, AOneShotPlaysOnTopRaisesItsEndOnceAndFadesOut) {
    Frames(5);
    animator->SetTrigger("Swing");
    // After 20 frames Swing has blended in but not yet ended; 40 more take it past its end and
    // through the fade, back to Idle.
    Frames(20);
    EXPECT_EQ(parts->CurrentClipName(), "Swing");
    EXPECT_NEAR(ArmPitch(), -90.0f, 0.5f);
    Frames(40);
    // Comparing the whole list also catches an end event raised twice.
    EXPECT_EQ(raised, std::vector<std::string>({"SwingEnd"}));
    EXPECT_EQ(parts->CurrentClipName(), "Idle");
    EXPECT_NEAR(ArmPitch(), 10.0f, 0.01f);
    EXPECT_FALSE(animator->GetTrigger("Swing")) << "consumed";
}

TEST_F(PartAnimatorTest, AHeldOneShotKeepsItsLastPoseThroughLaterTriggers) {
    animator->SetTrigger("Fall");
    Frames(60);
    EXPECT_EQ(raised, std::vector<std::string>({"FallEnd"}));
    EXPECT_NEAR(body->localPosition().y, -1.0f, 1e-4f);
    // Fall has ended and raised its event but still holds its pose, so the new trigger must not
    // take over: the clip name and the body's height stay as they were.
    animator->SetTrigger("Swing");
    Frames(60);
    EXPECT_EQ(parts->CurrentClipName(), "Fall");
    EXPECT_NEAR(body->localPosition().y, -1.0f, 1e-4f);
}

}  // namespace
