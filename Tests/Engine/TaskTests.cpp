// Frame-stepped tasks: waits, nesting, failures and stopping with the owner.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Adds nothing to Component; it exists so that tasks have an owner that can be disabled or
// destroyed.
class Host : public Component {};

class TaskTest : public TestSupport::RuntimeFixture {
protected:
    Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
    std::vector<std::string> trace;
};

// The coroutine keeps the reference, not a copy, so the vector must outlive the task. The same
// holds for the counters and flags passed to the other tasks here.
Task Steps(std::vector<std::string>& trace) {
    trace.push_back("begin@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    trace.push_back("next@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    trace.push_back("end@" + std::to_string(Time::frameCount()));
}

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    auto* host = MakeHost();
    // Moves the frame count to 1, so the numbers in the trace are not confused with a count that
    // never started.
    Frames(1);
    TaskHandle handle = host->StartTask(Steps(trace));
    EXPECT_TRUE(handle);
    // Checked before another frame runs, so this entry was made inside StartTask.
    EXPECT_EQ(trace, std::vector<std::string>{"begin@1"});
    // Frames 2 and 3 finish the task; the extra one shows that nothing more is recorded.
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@1", "next@2", "end@3"}));
    EXPECT_FALSE(runtime->tasks().IsRunning(handle.id));
}

TEST_F(TaskTest, ATaskThatNeverWaitsFinishesAtOnce) {
    auto* host = MakeHost();
    int runs = 0;
    // State comes in as a parameter because the captures of a coroutine lambda live in the lambda
    // object, not in the coroutine, and could be gone when it resumes.
    auto once = [](int& n) -> Task {
        ++n;
        co_return;
    };
    TaskHandle handle = host->StartTask(once(runs));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(handle) << "a finished task gets no handle";
    EXPECT_EQ(runtime->tasks().RunningCount(), 0u);
}

Task WaitScaled(float seconds, bool& done) {
    co_await WaitForSeconds{seconds};
    done = true;
}

Task WaitRealtime(float seconds, bool& done) {
    co_await WaitForSecondsRealtime{seconds};
    done = true;
}

TEST_F(TaskTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    auto* host = MakeHost();
    bool scaledDone = false, realDone = false;
    host->StartTask(WaitScaled(0.5f, scaledDone));
    host->StartTask(WaitRealtime(0.5f, realDone));
    // Both waits began at scale 1. The scaled one still stands still, so it follows the clock as
    // it runs and not an end time worked out at the start.
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FALSE(scaledDone) << "no scaled time passes at time scale 0";
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);

    Time::SetTimeScale(1.0f);
    // Half a second is 30 frames at 60 a second. Checking at 29 and 31 keeps rounding on the exact
    // frame from deciding the result.
    Frames(29);
    EXPECT_FALSE(scaledDone) << "29 frames are less than half a second";
    Frames(2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TaskTest, ScaledWaitFollowsTheTimeScale) {
    auto* host = MakeHost();
    bool done = false;
    Time::SetTimeScale(2.0f);
    host->StartTask(WaitScaled(1.0f, done));
    // At double speed 29 frames give about 0.97 seconds of game time and 31 give about 1.03.
    Frames(29);
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done) << "at time scale 2 a second of game time passes in half a second";
}

TEST_F(TaskTest, WaitUntilResumesOnceTheConditionHolds) {
    auto* host = MakeHost();
    bool flag = false, done = false;
    auto until = [](bool& f, bool& d) -> Task {
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    };
    host->StartTask(until(flag, done));
    Frames(5);
    EXPECT_FALSE(done);
    // Set between frames; the condition is tested again in the next frame, which is enough to
    // finish the task.
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

// The name is kept as a bare pointer across waits, which works because the callers pass string
// literals.
Task Inner(std::vector<std::string>& trace, const char* name, int frames) {
    trace.push_back(std::string(name) + " start");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace.push_back(std::string(name) + " end@" + std::to_string(Time::frameCount()));
}

Task Outer(std::vector<std::string>& trace) {
    // Started in frame 1, two waits end this in frame 3, and the outer task goes on in that same
    // frame. Awaiting a task costs no frame of its own, so "b" with one wait ends in frame 4.
    co_await Inner(trace, "a", 2);
    trace.push_back("between@" + std::to_string(Time::frameCount()));
    co_await Inner(trace, "b", 1);
    trace.push_back("outer end@" + std::to_string(Time::frameCount()));
}

TEST_F(TaskTest, AwaitedTasksRunToTheirEndBeforeTheAwaiterGoesOn) {
    auto* host = MakeHost();
    Frames(1);
    host->StartTask(Outer(trace));
    Frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end@3", "between@3", "b start", "b end@4",
                                               "outer end@4"}));
    EXPECT_EQ(runtime->tasks().RunningCount(), 0u);
}

Task Throws(int afterFrames) {
    for (int i = 0; i < afterFrames; ++i) co_await NextFrame{};
    throw std::runtime_error("the bridge collapsed");
}

TEST_F(TaskTest, AFailingTaskIsLoggedAndOthersGoOn) {
    LogCapture log;
    auto* host = MakeHost();
    bool other = false;
    // Fails in the first frame, while the other task still has most of its 0.1 seconds to wait.
    host->StartTask(Throws(1));
    host->StartTask(WaitScaled(0.1f, other));
    Frames(10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the bridge collapsed"));
    EXPECT_TRUE(other);
    EXPECT_EQ(runtime->tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, AFailureInAnAwaitedTaskReachesTheAwaiter) {
    LogCapture log;
    auto* host = MakeHost();
    std::string caught;
    auto catcher = [](std::string& out) -> Task {
        try {
            // The exception is thrown in frame 2, inside the inner task, and comes out of this
            // co_await as if from an ordinary call.
            co_await Throws(2);
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    host->StartTask(catcher(caught));
    Frames(3);
    EXPECT_EQ(caught, "the bridge collapsed");
    EXPECT_FALSE(log.Contains(LogLevel::Error, "the bridge collapsed")) << "handled failures are not logged";
}

// Ticks once at the start and once per frame after that, so n frames give n + 1. The expected
// counts in the tests below rest on this.
Task Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(TaskTest, StopOneOrAll) {
    auto* host = MakeHost();
    int a = 0, b = 0, c = 0;
    TaskHandle ha = host->StartTask(Forever(a));
    host->StartTask(Forever(b));
    host->StartTask(Forever(c));
    // Stopped before a frame has passed, so a keeps its first tick while b and c reach 1 + 2 = 3.
    host->StopTask(ha);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    host->StopAllTasks();
    Frames(2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(runtime->tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, ATaskMayStopItself) {
    auto* host = MakeHost();
    int ticks = 0;
    auto selfStop = [](Host* h, int& n) -> Task {
        for (;;) {
            // The stop arrives while this coroutine is still running, so it has to carry on to the
            // next co_await before it can end there. Without the stop, six frames would give 7
            // ticks.
            if (++n == 3) h->StopAllTasks();
            co_await NextFrame{};
        }
    };
    host->StartTask(selfStop(host, ticks));
    Frames(6);
    EXPECT_EQ(ticks, 3);
}

// Which owner change stops a task, in a table.
struct StopCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*change)(Host*);
    int ticksAfterThreeFrames;  // 2: stopped at once; 5: still running
};

// The change comes at 2 ticks, one from the start and one from the first frame. Three more frames
// make 5 if the task lives on. Deactivating the parent must count although the owner's own flag is
// untouched.
const StopCase kStopCases[] = {
    {"component disabled", [](Host* h) { h->SetEnabled(false); }, 2},
    {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, 2},
    {"parent deactivated", [](Host* h) { h->transform().parent()->gameObject()->SetActive(false); }, 2},
    {"component destroyed at once", [](Host* h) { DestroyImmediate(h); }, 2},
    // Destroy waits for the end of the frame, so the task runs once more.
    {"object destroyed", [](Host* h) { Destroy(h->gameObject()); }, 3},
    {"object renamed", [](Host* h) { h->gameObject()->SetName("other"); }, 5},
};

TEST_F(TaskTest, StoppedWhenTheOwnerIsDisabledOrDestroyed) {
    for (const auto& c : kStopCases) {
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("parent");
        auto* host = GameObject::Create("host", &parent->transform())->AddComponent<Host>();
        int ticks = 0;
        host->StartTask(Forever(ticks));
        Frames(1);
        ASSERT_EQ(ticks, 2);
        c.change(host);
        Frames(3);
        EXPECT_EQ(ticks, c.ticksAfterThreeFrames);
        // The manager must have dropped a stopped task, not merely left it waiting.
        EXPECT_EQ(runtime->tasks().RunningCount(), c.ticksAfterThreeFrames == 5 ? 1u : 0u);
        // Clears the objects of this row, including an owner whose task is still running, so the
        // next row's count starts from zero.
        DestroyImmediate(parent);
    }
}

TEST_F(TaskTest, AnInactiveOwnerCannotStartATask) {
    LogCapture log;
    auto* host = MakeHost();
    host->SetEnabled(false);
    int ticks = 0;
    // The coroutine object is created here, yet ticks stays 0: a Task does not run until it is
    // started.
    EXPECT_FALSE(host->StartTask(Forever(ticks)));
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Task not started"));
}

TEST_F(TaskTest, APersistentOwnersTaskSurvivesASceneLoad) {
    runtime->RegisterScene(0, "Zero", [] { GameObject::Create("zero"); });
    runtime->RegisterScene(1, "One", [] { GameObject::Create("one"); });
    runtime->LoadSceneNow(0);
    auto* keeper = MakeHost("keeper");
    DontDestroyOnLoad(keeper->gameObject());
    auto* local = MakeHost("local");
    int kept = 0, lost = 0;
    keeper->StartTask(Forever(kept));
    local->StartTask(Forever(lost));
    // The load takes place during the next frame, unlike LoadSceneNow above. The local task still
    // gets its tick in that frame, hence 2; the kept one gets 1 + 1 + 3 = 5.
    runtime->LoadScene(1);
    Frames(1);
    ASSERT_EQ(runtime->activeSceneIndex(), 1);
    Frames(3);
    EXPECT_EQ(kept, 5);
    EXPECT_EQ(lost, 2) << "the scene's own objects and their tasks went with the old scene";
}

TEST_F(TaskTest, TasksStartedWhileTasksResumeWaitForTheNextFrame) {
    auto* host = MakeHost();
    int inner = 0;
    auto spawner = [](Host* h, int& n) -> Task {
        co_await NextFrame{};
        // Starting a task adds to the running tasks while they are being resumed. The new one must
        // not be resumed again in the same frame, or inner would already be 2.
        h->StartTask(Forever(n));
    };
    host->StartTask(spawner(host, inner));
    Frames(1);
    EXPECT_EQ(inner, 1) << "ran to its first wait when started";
    Frames(1);
    EXPECT_EQ(inner, 2);
}

}  // namespace
