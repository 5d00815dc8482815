/*
 * Drives states whose transitions pair a target state with a condition. Update asks the conditions
 * in the order they were added and returns the first target whose condition holds, or the state
 * itself if none does. StepState builds on that: when the state changes, it ends the old one,
 * begins the new one and returns it for the caller to keep.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Utils/StateMachine/StateBase.h"

using namespace Tolvarin::Core::Utils::StateMachine;

namespace {

class TracedState : public StateBase {
public:
    TracedState(std::string name, std::vector<std::string>& log) : _log(log) { SetName(std::move(name)); }
    void Begin() override { _log.push_back(Name() + ".Begin"); }
    void End() override { _log.push_back(Name() + ".End"); }

private:
    std::vector<std::string>& _log;
};

TEST(StateMachineTest, TheFirstTrueTransitionWinsAndLaterOnesAreNotAsked) {
    std::vector<std::string> log;
    TracedState idle("idle", log), chase("chase", log), flee("flee", log);
    bool seesPlayer = false;
    int fleeAsked = 0;
    idle.AddTransition(&chase, [&] { return seesPlayer; });
    // The comma expression counts the question and then answers true, so fleeAsked tells whether
    // Update got this far.
    idle.AddTransition(&flee, [&] { return ++fleeAsked, true; });
    EXPECT_EQ(idle.Update(), &flee);
    seesPlayer = true;
    fleeAsked = 0;
    EXPECT_EQ(idle.Update(), &chase);
    EXPECT_EQ(fleeAsked, 0);
    idle.RemoveTransition(&chase);
    EXPECT_EQ(idle.Update(), &flee);
}

TEST(StateMachineTest, TheOwnerSwitchesOnlyOnAChange) {
    std::vector<std::string> log;
    TracedState move("move", log), jump("jump", log);
    bool jumping = false;
    move.AddTransition(&jump, [&] { return jumping; });
    jump.AddTransition(&move, [] { return true; });
    IState* current = &move;  // the initial state gets no Begin
    current = StepState(current);
    EXPECT_EQ(current, &move);
    EXPECT_TRUE(log.empty()) << "staying calls neither End nor Begin";
    jumping = true;
    current = StepState(current);
    EXPECT_EQ(current, &jump);
    // The condition on jump is constantly true, so the next step leads straight back to move. The
    // log then holds both switches, each with End before Begin.
    current = StepState(current);
    EXPECT_EQ(current, &move);
    EXPECT_EQ(log, (std::vector<std::string>{"move.End", "jump.Begin", "jump.End", "move.Begin"}));
}

TEST(StateMachineTest, ASecondTransitionToOneTargetIsRefusedAndTheFirstKept) {
    std::vector<std::string> log;
    TracedState a("a", log), b("b", log);
    Engine::LogCapture capture;
    EXPECT_TRUE(a.AddTransition(&b, [] { return false; }));
    // Had this replaced the first condition, Update would return b.
    EXPECT_FALSE(a.AddTransition(&b, [] { return true; }));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "a transition to b already exists"));
    EXPECT_EQ(a.Update(), &a) << "the first condition (false) is kept";
}

}  // namespace
