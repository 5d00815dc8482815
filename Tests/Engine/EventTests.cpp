// Multicast events: snapshot invocation and subscription lifetime.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Event.h"

using namespace Engine;

namespace {

TEST(EventTest, InvokesHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> ev;
    std::vector<std::string> calls;
    // The token has to be kept in a variable: a subscription ends when its token is destroyed, so
    // a dropped result would leave nothing to invoke.
    auto a = ev.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = ev.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    ev.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, AHandlerMayUnsubscribeItselfWhileInvoked) {
    Event<> ev;
    int a = 0, b = 0;
    // Declared before the handler exists, because the lambda captures it by reference and resets
    // it from inside its own call.
    Subscription subA;
    subA = ev.Subscribe([&] {
        ++a;
        subA.Reset();
    });
    auto subB = ev.Subscribe([&] { ++b; });
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2) << "the handler after the one that left still runs";
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventTest, AHandlerRemovedByAnEarlierOneDoesNotRunAnyMore) {
    Event<> ev;
    int b = 0;
    Subscription subB;
    // Subscribed first, so it runs first and ends subB while the same Invoke still has that
    // handler ahead of it.
    auto subA = ev.Subscribe([&] { subB.Reset(); });
    subB = ev.Subscribe([&] { ++b; });
    ev.Invoke();
    EXPECT_EQ(b, 0);
}

TEST(EventTest, AHandlerAddedWhileInvokedWaitsForTheNextInvoke) {
    Event<> ev;
    int late = 0;
    std::vector<Subscription> added;
    // The new tokens go into a vector that outlives the call. The first Invoke adds one handler;
    // the second runs that one and adds another, so late is 1 and not 2.
    auto sub = ev.Subscribe([&] { added.push_back(ev.Subscribe([&] { ++late; })); });
    ev.Invoke();
    EXPECT_EQ(late, 0);
    ev.Invoke();
    EXPECT_EQ(late, 1) << "the first added handler runs; the second was just added";
}

TEST(EventTest, ASubscriptionEndsWithItsToken) {
    Event<int> ev;
    int sum = 0;
    {
        auto sub = ev.Subscribe([&](int n) { sum += n; });
        ev.Invoke(2);
        // Moving hands the subscription over: sub becomes inactive, and the handler now lives as
        // long as moved. The sum gets 2 and 3, but not the 100 sent after the block.
        Subscription moved = std::move(sub);
        EXPECT_FALSE(sub.Active());
        EXPECT_TRUE(moved.Active());
        ev.Invoke(3);
    }
    ev.Invoke(100);
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(ev.Count(), 0u);
}

TEST(EventTest, ATokenOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<> ev;
        sub = ev.Subscribe([] {});
    }
    // The event is gone by now, so Reset must not reach into it.
    sub.Reset();
    EXPECT_FALSE(sub.Active());
}

TEST(EventTest, MoveAssigningATokenEndsTheOldSubscription) {
    Event<> ev;
    int first = 0, second = 0;
    auto sub = ev.Subscribe([&] { ++first; });
    // The new handler is subscribed before the assignment ends the old one, so both exist for a
    // moment.
    sub = ev.Subscribe([&] { ++second; });
    ev.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(EventTest, AListenerDestroyedInsideAHandlerNeverDangles) {
    // The listener owns its token, so destroying it also ends its subscription.
    struct Listener {
        Subscription sub;
        int hits = 0;
    };
    Event<> ev;
    auto listener = std::make_unique<Listener>();
    auto killer = ev.Subscribe([&] { listener.reset(); });
    listener->sub = ev.Subscribe([&] { ++listener->hits; });
    ev.Invoke();  // ASan would see a use after free if the second handler ran
    EXPECT_EQ(listener, nullptr);
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventTest, ClearDropsEveryHandler) {
    Event<> ev;
    int n = 0;
    auto a = ev.Subscribe([&] { ++n; });
    ev.Clear();
    ev.Invoke();
    EXPECT_EQ(n, 0);
    // The handler was already dropped by Clear, so the token must cope with having nothing left to
    // remove.
    a.Reset();
}

}  // namespace
