/*
 * Checks the router that decides whether play, a screen or the pause menu has the input, and what
 * each UI key does there. The fixture writes each raised event into one list, so a test can
 * compare the events and their order as well as the resulting state. The same state also governs
 * the time scale, the capture of the mouse and whether the player's action map is enabled. A
 * respawn hold and the window's focus act on top of it, so leaving a screen does not by itself
 * give the input back.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Game/InputsTestSupport.h"
#include "Scripts/Game/Inputs/GameUIInput.h"

using namespace Tolvarin;
using Game::GameState;

namespace {

class GameStateRouterTest : public TestSupport::WorldInputFixture {
protected:
    void SetUp() override {
        WorldInputFixture::SetUp();
        // Builds a handler that notes a fixed word. what is copied into the handler, since the
        // handler runs long after this function has returned.
        auto count = [this](const char* what) { return [this, what](const Core::GameEvents::Empty&) { raised.push_back(what); }; };
        subs.push_back(events->OpenInventoryEvent->Subscribe(this, count("inventory")));
        subs.push_back(events->OpenShopEvent->Subscribe(this, count("shop")));
        subs.push_back(events->OpenQuestListEvent->Subscribe(this, count("quests")));
        // Slots count from 0 while the keys count from 1, so key "1" is noted as "slot0" and key
        // "6" as "slot5".
        subs.push_back(events->QuickSlotSelectEvent->Subscribe(this, [this](const int& slot) {
            raised.push_back("slot" + std::to_string(slot));
        }));
        subs.push_back(router->OnPauseEvent.Subscribe([this](bool paused) { raised.push_back(paused ? "paused" : "resumed"); }));
        subs.push_back(router->OnCloseUIEvent.Subscribe([this] { raised.push_back("closeUI"); }));
    }
    // Expects to start in Gameplay, which is why that state has no branch. The list is cleared at
    // the end because entering a state raises events too, such as "paused".
    void EnterState(GameState state) {
        if (state == GameState::UI) router->OpenUI();
        if (state == GameState::Pause) router->OpenPause();
        ASSERT_EQ(router->State(), state);
        raised.clear();
    }

    std::vector<std::string> raised;
    // Declared after raised, so it is destroyed before the list that the handlers write to.
    std::vector<Engine::Subscription> subs;
};

TEST_F(GameStateRouterTest, TheUIKeysFollowTheStateTable) {
    struct Case {
        GameState from;
        const char* key;
        GameState to;
        float timeScale;
        std::vector<std::string> raised;
    };
    using V = std::vector<std::string>;
    // Behind a screen the keys i, o and l just close it and do not open the one they stand for,
    // while the slot keys still work. In Pause only escape has an effect, and the empty lists
    // prove that the other keys raise nothing.
    const Case cases[] = {
        {GameState::Gameplay, "escape", GameState::Pause, 0.0f, V{"paused"}},
        {GameState::Gameplay, "i", GameState::Gameplay, 1.0f, V{"inventory"}},
        {GameState::Gameplay, "o", GameState::Gameplay, 1.0f, V{"shop"}},
        {GameState::Gameplay, "l", GameState::Gameplay, 1.0f, V{"quests"}},
        {GameState::Gameplay, "1", GameState::Gameplay, 1.0f, V{"slot0"}},
        {GameState::Gameplay, "6", GameState::Gameplay, 1.0f, V{"slot5"}},
        {GameState::UI, "escape", GameState::Gameplay, 1.0f, V{"closeUI"}},
        {GameState::UI, "i", GameState::Gameplay, 1.0f, V{"closeUI"}},
        {GameState::UI, "o", GameState::Gameplay, 1.0f, V{"closeUI"}},
        {GameState::UI, "l", GameState::Gameplay, 1.0f, V{"closeUI"}},
        {GameState::UI, "3", GameState::UI, 1.0f, V{"slot2"}},
        {GameState::Pause, "escape", GameState::Gameplay, 1.0f, V{"resumed"}},
        {GameState::Pause, "i", GameState::Pause, 0.0f, V{}},
        {GameState::Pause, "o", GameState::Pause, 0.0f, V{}},
        {GameState::Pause, "l", GameState::Pause, 0.0f, V{}},
        {GameState::Pause, "4", GameState::Pause, 0.0f, V{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Game::GameStateName(c.from)) + " + " + c.key);
        // A case may leave the router in UI or Pause, so it is brought back before the next one.
        // Whatever this raises is cleared in EnterState.
        router->CloseUI();
        EnterState(c.from);
        Tap(c.key);
        EXPECT_EQ(router->State(), c.to);
        EXPECT_EQ(Engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(Dude().enabled(), c.to == GameState::Gameplay) << "the player has the input only in Gameplay";
    }
}

TEST_F(GameStateRouterTest, AGamepadButtonIsRoutedLikeItsKeyboardTwin) {
    Send(Engine::InputEventType::PadAdded, "Test Pad");
    PadDown("start");
    Frames(1);
    // Without the release the second PadDown would not be a new press, and the pause would not
    // end.
    PadUp("start");
    Frames(1);
    EXPECT_EQ(router->State(), GameState::Pause);
    PadDown("start");
    Frames(1);
    EXPECT_EQ(router->State(), GameState::Gameplay);
    PadDown("buttonNorth");
    Frames(1);
    PadDown("dpad/up");
    Frames(1);
    // Asking for the inventory does not open a screen by itself, so the router is still in
    // Gameplay and dpad/up raises "quests" instead of closing something.
    EXPECT_EQ(raised, (std::vector<std::string>{"paused", "resumed", "inventory", "quests"}));
}

TEST_F(GameStateRouterTest, OpeningAScreenWhilePausedLeavesThePauseProperly) {
    EnterState(GameState::Pause);
    router->OpenUI();
    EXPECT_EQ(router->State(), GameState::UI);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // The pause ends with its own event before the screen takes over, so listeners that stopped on
    // "paused" are not left waiting.
    EXPECT_EQ(raised, (std::vector<std::string>{"resumed"}));
    router->CloseUI();
    raised.clear();
    Tap("i");
    EXPECT_EQ(raised, (std::vector<std::string>{"inventory"})) << "the UI keys are live again after the screen closed";
    EXPECT_TRUE(Dude().enabled());
}

TEST_F(GameStateRouterTest, TheMouseIsCapturedOnlyInPlayWithFocus) {
    EXPECT_TRUE(Engine::Screen::mouseCaptured());
    router->OpenUI();
    EXPECT_FALSE(Engine::Screen::mouseCaptured());
    router->CloseUI();
    EXPECT_TRUE(Engine::Screen::mouseCaptured());
    runtime->SendApplicationFocus(false);
    EXPECT_FALSE(Engine::Screen::mouseCaptured());
    runtime->SendApplicationFocus(true);
    EXPECT_TRUE(Engine::Screen::mouseCaptured());
    router->OpenPause();
    EXPECT_FALSE(Engine::Screen::mouseCaptured());
    router->OpenPause();  // already paused: nothing changes
    // One escape is enough after two OpenPause calls, so pauses are not counted.
    Tap("escape");
    EXPECT_TRUE(Engine::Screen::mouseCaptured());
}

// The player has the input only if the state is Gameplay and no respawn holds it. The two
// conditions are kept apart, so Enable or CloseUI lifts its own and leaves the other in force.
TEST_F(GameStateRouterTest, ARespawnHoldNeverTurnsTheInputOnBehindAScreen) {
    auto& input = *avatar.input;
    input.Disable();  // the respawn fade-in
    EXPECT_FALSE(Dude().enabled());
    router->OpenUI();
    input.Enable();  // the fade-out, while a screen is open
    EXPECT_FALSE(Dude().enabled());
    router->CloseUI();
    EXPECT_TRUE(Dude().enabled());
    input.Disable();
    // A second Disable adds nothing: the single Enable below undoes both, so calls need not be
    // paired.
    input.Disable();
    router->CloseUI();
    EXPECT_FALSE(Dude().enabled()) << "closing a screen does not end a respawn";
    input.Enable();
    EXPECT_TRUE(Dude().enabled());
    input.Enable();
    EXPECT_TRUE(Dude().enabled());
}

TEST_F(GameStateRouterTest, TheOnScreenSetFollowsDeviceChanges) {
    EXPECT_EQ(screen->InputUI(), &keyboardUi);
    Engine::LogCapture log;
    platform.keyboard = false;
    // The platform flag was changed just before, and the device event is what makes the input look
    // at it again. The on-screen set and the mouse capture then follow within one frame.
    Send(Engine::InputEventType::PadAdded, "Test Pad");
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Test Pad is Added"));
    EXPECT_EQ(Game::GameHub::One()->Input().InputType(), Core::GameInputType::Touch);
    EXPECT_EQ(screen->InputUI(), &touchUi);
    EXPECT_FALSE(Engine::Screen::mouseCaptured()) << "touch play never captures the mouse";
    platform.keyboard = true;
    Send(Engine::InputEventType::PadRemoved, "Test Pad");
    Frames(1);
    EXPECT_EQ(screen->InputUI(), &keyboardUi);
    EXPECT_TRUE(Engine::Screen::mouseCaptured());
}

}  // namespace
