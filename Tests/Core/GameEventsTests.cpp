/*
 * Exercises three ways of passing events. Channels take a subscriber's key and a callback, hand
 * back a token, and call the callbacks with the value given to Notify. A type-based manager calls
 * listener objects registered for an event struct, and a listener component runs its callbacks
 * when an event with its name is triggered. The asset tests load channels from JSON, where one
 * channel object is shared by its users. The manager is reached through static calls, so a
 * listener left behind would be visible to later tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/GameEvents/CvnGameEventListener.h"
#include "Support/RuntimeFixture.h"

using namespace Tolvarin::Core::GameEvents;
using namespace Corvane::Tools;

namespace {

TEST(GameEventChannelTest, SubscribingTwiceCallsOnce) {
    IntGameEvent channel;
    int calls = 0;
    int key = 0;
    auto first = channel.Subscribe(&key, [&](const int&) { ++calls; });
    // The key identifies the subscriber, so a second subscription under it is refused and its
    // token is inactive. The 100 makes a wrongly accepted callback show up: one Notify would give
    // 101 instead of 1.
    auto second = channel.Subscribe(&key, [&](const int&) { calls += 100; });
    EXPECT_TRUE(first.Active());
    EXPECT_FALSE(second.Active());
    channel.Notify(7);
    EXPECT_EQ(calls, 1);
    channel.Unsubscribe(&key);
    channel.Notify(7);
    EXPECT_EQ(calls, 1);
    channel.Unsubscribe(&key);  // not there: nothing happens
}

TEST(GameEventChannelTest, ListenersChangedDuringNotifyCountFromTheNextOne) {
    StringGameEvent channel;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    // Both tokens are declared before the first callback because it captures them by reference: a
    // ends b's subscription and creates c's from inside the running Notify.
    Engine::Subscription late;
    Engine::Subscription subB;
    auto subA = channel.Subscribe(&a, [&](const std::string& v) {
        calls.push_back("a:" + v);
        subB.Reset();  // b goes away in the middle of the notification
        if (!late.Active()) late = channel.Subscribe(&c, [&](const std::string& w) { calls.push_back("c:" + w); });
    });
    subB = channel.Subscribe(&b, [&](const std::string& v) { calls.push_back("b:" + v); });
    channel.Notify("1");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"})) << "b was removed, c not yet there";
    calls.clear();
    channel.Notify("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "c:2"}));
}

TEST(GameEventChannelTest, ATokenOutlivingItsChannelIsHarmless) {
    Engine::Subscription sub;
    int key = 0;
    {
        GameEvent channel;
        sub = channel.Subscribe(&key, [](const Empty&) {});
        EXPECT_EQ(channel.listenerCount(), 1u);
    }
    // The channel died at the end of the block, so Reset has to work without touching it.
    sub.Reset();
}

class GameEventAssetsTest : public TestSupport::RuntimeFixture {};

TEST_F(GameEventAssetsTest, MessageChannelsPassTheMessageInTheSelectedLanguage) {
    MessageGameEvent channel;
    channel._localizedMessage = {"Game", "WorldSaved"};
    std::string got;
    int key = 0;
    auto sub = channel.Subscribe(&key, [&](const std::string& v) { got = v; });
    // The argument is discarded and the text comes from _localizedMessage. It is looked up at each
    // Notify, so the same subscription gets German once the locale changes.
    channel.Notify("ignored");
    EXPECT_EQ(got, "World saved");
    ASSERT_TRUE(Engine::Localization::SelectLocale("de"));
    channel.Notify("ignored");
    EXPECT_EQ(got, "Welt gespeichert");
}

TEST_F(GameEventAssetsTest, TheShippedChannelsLoadWithTheirTypes) {
    auto* all = assets->Load<AllGameEventsData>(AllGameEventsData::AssetPath);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->OpenInventoryEvent->name(), "OpenInventoryEvent");
    EXPECT_EQ(all->QuickSlotSelectEvent->name(), "QuickSlotSelectEvent");
    EXPECT_EQ(all->WorldLoadedEvent->_localizedMessage.entry, "WorldLoaded");
    EXPECT_NE(all->OpenShopEvent, all->OpenInventoryEvent);
    EXPECT_EQ(assets->ListAssets("Events").size(), 29u) << "28 channels and the list";
    // The same channel asset is shared by everyone who loads it.
    EXPECT_EQ(assets->Load<IntGameEvent>("Events/QuickSlotSelectEvent.json"), all->QuickSlotSelectEvent);
}

TEST(GameEventAssetsLoadTest, AChannelOfTheWrongTypeFailsTheLoad) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "Events");
    Engine::Files::WriteAtomic(dir / "Events/A.json", std::string(R"({"$type": "IntGameEvent"})"));
    // WorldLoadedEvent needs a message channel, but A.json holds an IntGameEvent. The whole load
    // fails and the error names the field, so a bad reference shows at load and not at the first
    // Notify.
    Engine::Files::WriteAtomic(dir / "Events/All.json", std::string(R"({"$type": "AllGameEventsData", "WorldLoadedEvent": "Events/A.json"})"));
    Engine::AssetDatabase db(dir.path());
    std::string error;
    EXPECT_FALSE(db.TryLoad<AllGameEventsData>("Events/All.json", error));
    EXPECT_NE(error.find("WorldLoadedEvent"), std::string::npos) << error;
}

struct Ping {
    int n = 0;
};

class PingListener : public CvnEventListener<Ping> {
public:
    PingListener(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnCvnEvent(Ping ping) override {
        _log.push_back(_name + std::to_string(ping.n));
        // onEvent is empty unless a test sets it, and calling an empty std::function throws.
        if (onEvent) onEvent();
    }
    std::function<void()> onEvent;

private:
    // Held by reference, so the log must outlive the listener.
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(CvnEventManagerTest, ListenersRunFromTheLastAddedAndLeaveCleanly) {
    std::vector<std::string> log;
    CvnEventManager::TriggerEvent(Ping{1});  // nobody listens: nothing happens
    {
        PingListener a(log, "a"), b(log, "b"), c(log, "c");
        CvnEventStartListening<Ping>(&a);
        CvnEventStartListening<Ping>(&b);
        CvnEventStartListening<Ping>(&b);  // already there
        CvnEventStartListening<Ping>(&c);
        // Ping{2} reaches c first, c takes b out, and the walk must go on to a without calling b
        // or skipping a: c2, a2.
        c.onEvent = [&] { CvnEventStopListening<Ping>(&b); };  // b is removed before its turn
        CvnEventManager::TriggerEvent(Ping{2});
        EXPECT_EQ(log, (std::vector<std::string>{"c2", "a2"}));
        CvnEventStopListening<Ping>(&a);
        CvnEventStopListening<Ping>(&c);
        EXPECT_FALSE(CvnEventManager::HasListeners(typeid(Ping))) << "the last removal drops the type's entry";
        // Left registered on purpose: the end of the block destroys a, which must remove its
        // entry, or Ping{3} would reach a dead object.
        CvnEventStartListening<Ping>(&a);
    }
    // a was destroyed while listening.
    EXPECT_FALSE(CvnEventManager::HasListeners(typeid(Ping)));
    CvnEventManager::TriggerEvent(Ping{3});
}

class CvnGameEventListenerTest : public TestSupport::RuntimeFixture {};

TEST_F(CvnGameEventListenerTest, RunsItsCallbacksForItsNameWhileEnabled) {
    auto* listener = Engine::GameObject::Create("l")->AddComponent<CvnGameEventListener>();
    listener->EventName = "inventoryOpens";
    int calls = 0;
    auto sub = listener->OnCvnGameEvent.Subscribe([&] { ++calls; });
    CvnGameEvent::Trigger("inventoryCloses");
    CvnGameEvent::Trigger("inventoryOpens");
    EXPECT_EQ(calls, 1);
    // The matching name is triggered again, so only the disabled state can keep calls at 1.
    listener->SetEnabled(false);
    CvnGameEvent::Trigger("inventoryOpens");
    EXPECT_EQ(calls, 1);
}

}  // namespace
