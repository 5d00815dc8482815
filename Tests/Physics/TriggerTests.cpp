/*
 * Steps the physics world frame by frame and checks when trigger listeners hear that a collider
 * came in or went out. A zone box is built with a ball or a character beside or inside it,
 * recorders count the callbacks, and the counts are compared after a known number of frames. Moves
 * of a ball are followed by frames before they are asserted, while disabling the zone must report
 * its exit at once.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Physics/PhysicsFixture.h"

namespace {

using TestSupport::PhysicsFixture;

class Recorder : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerEnter(Engine::Collider& other) override {
        ++enters;
        // Kept only to compare addresses, so it may outlive the collider as long as nobody
        // dereferences it.
        last = &other;
    }
    void OnTriggerExit(Engine::Collider& other) override {
        ++exits;
        last = &other;
    }
    int enters = 0;
    int exits = 0;
    Engine::Collider* last = nullptr;
};

class TriggerTest : public PhysicsFixture {
protected:
    Engine::SphereCollider* Ball(const glm::vec3& at, bool body) {
        auto* go = Engine::GameObject::Create("Ball");
        go->transform().SetPosition(at);
        auto* ball = go->AddComponent<Engine::SphereCollider>();
        ball->SetRadius(0.25f);
        // Kinematic, so the ball stays where a test puts its transform instead of falling.
        if (body) go->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        return ball;
    }
};

TEST_F(TriggerTest, EnterOnceWhileInsideThenExit) {
    auto* zone = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0, true);
    auto* zoneLog = zone->gameObject()->AddComponent<Recorder>();
    auto* ball = Ball({5.0f, 1.0f, 1.0f}, true);
    auto* ballLog = ball->gameObject()->AddComponent<Recorder>();
    Frames(2);
    EXPECT_EQ(zoneLog->enters, 0);

    ball->transform().SetPosition({1.0f, 1.0f, 1.0f});
    // Three frames inside must still give one enter; a report per frame would give 3.
    Frames(3);
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(zoneLog->last, ball);
    EXPECT_EQ(ballLog->enters, 1);
    EXPECT_EQ(ballLog->last, zone);

    ball->transform().SetPosition({5.0f, 1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(ballLog->exits, 1);
}

TEST_F(TriggerTest, SceneryWithoutABodyNeverTouches) {
    auto* zone = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0, true);
    auto* log = zone->gameObject()->AddComponent<Recorder>();
    Ball({1.0f, 1.0f, 1.0f}, false);
    // The ball rests at the same point that triggers an enter in the first test, so the missing
    // body alone accounts for the zero.
    Frames(2);
    EXPECT_EQ(log->enters, 0);
}

TEST_F(TriggerTest, ACharacterEntersAndADisabledTriggerLetsItGo) {
    auto* zone = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0, true);
    auto* cc = Character({1.0f, 0.0f, 1.0f});
    auto* log = cc->gameObject()->AddComponent<Recorder>();
    Frames(1);
    EXPECT_EQ(log->enters, 1);
    zone->SetEnabled(false);
    // No frame runs between disabling and this check. The two frames after it show that the
    // character, still standing there, does not enter again.
    EXPECT_EQ(log->exits, 1);
    Frames(2);
    EXPECT_EQ(log->enters, 1);
}

TEST_F(TriggerTest, DestroyingTheOtherSideInsideTheCallbackIsSafe) {
    auto* zone = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0, true);
    struct Eater : Engine::Component, Engine::ITriggerListener {
        void OnTriggerEnter(Engine::Collider& other) override { Engine::DestroyImmediate(other.gameObject()); }
    };
    zone->gameObject()->AddComponent<Eater>();
    Ball({1.0f, 1.0f, 1.0f}, true);
    Ball({1.5f, 1.0f, 1.0f}, true);
    Frames(2);
    // Three colliders went in, the zone and two balls; both balls were eaten, which leaves 1.
    EXPECT_EQ(Engine::PhysicsWorld::Current().colliderCount(), 1u);
}

}  // namespace
