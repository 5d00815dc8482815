/*
 * Checks a queue that carries actions from other threads to the main one. The static calls
 * ExecuteInUpdate and InvokeInUpdate add an action, and the executor component runs the queued
 * batch when a frame is stepped. Queued actions can outlive a test, so the fixture steps one frame
 * before the test body starts.
 */
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Utils/MainThreadExecutor.h"
#include "Support/RuntimeFixture.h"

using Vastel::Common::Threading::MainThreadExecutor;

namespace {

class MainThreadExecutorTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::GameObject::Create("executor")->AddComponent<MainThreadExecutor>();
        Frames(1);  // started, and whatever an earlier test left is drained
    }
};

TEST_F(MainThreadExecutorTest, ActionsFromManyThreadsRunOnTheMainThreadInTheirOrder) {
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    auto mainId = std::this_thread::get_id();
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // t and i are copied because the action runs after the producer's loop has ended.
                // seen needs no lock as long as the actions run on one thread.
                auto action = [&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                };
                // Mixing the two calls shows that they share one order; with separate queues, odd
                // and even numbers would come out in groups.
                if (i % 2) MainThreadExecutor::ExecuteInUpdate(action);
                else MainThreadExecutor::InvokeInUpdate(action);
            }
        });
    }
    // Joining first makes sure the actions are all queued before the single frame below.
    for (auto& p : producers) p.join();
    EXPECT_TRUE(seen[0].empty()) << "nothing runs before the frame";
    Frames(1);
    EXPECT_EQ(offMain.load(), 0);
    for (auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(MainThreadExecutorTest, AThrowingActionDoesNotDropTheRestOfItsBatch) {
    Engine::LogCapture log;
    std::vector<std::string> ran;
    MainThreadExecutor::ExecuteInUpdate([&] { ran.push_back("first"); });
    // The exception has to be caught around the single action, so that it is logged and "after"
    // still runs in the same frame.
    MainThreadExecutor::ExecuteInUpdate([] { throw std::runtime_error("reward lost"); });
    MainThreadExecutor::ExecuteInUpdate(std::function<void()>());  // empty: skipped
    MainThreadExecutor::InvokeInUpdate(std::function<void()>());
    MainThreadExecutor::ExecuteInUpdate([&] { ran.push_back("after"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "reward lost"));
}

TEST_F(MainThreadExecutorTest, ActionsQueuedWhileRunningWaitForTheNextFrame) {
    int runs = 0;
    MainThreadExecutor::ExecuteInUpdate([&] {
        ++runs;
        MainThreadExecutor::ExecuteInUpdate([&] { ++runs; });
    });
    // The inner action must not join the running batch; otherwise an action that queues itself
    // would keep the frame from ending.
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
