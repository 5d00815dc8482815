#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputScript.h"
#include "Game/InputsTestSupport.h"

using namespace Tolvarin;

namespace {

class DudeInputTest : public TestSupport::WorldInputFixture {
protected:
    // One letter per frame: H hold, T tap, A attack, '.' nothing.
    std::string Sample() {
        auto& in = *avatar.input;
        std::string s;
        if (in.IsHandHold()) s += 'H';
        if (in.IsHand()) s += 'T';
        if (in.Attack()) s += 'A';
        // Letters come in a fixed order, so a tap that also attacks reads "TA" and a completed
        // hold "HA".
        return s.empty() ? "." : s;
    }
};

TEST_F(DudeInputTest, TapsAndHoldsOfTheHand) {
    struct Case {
        int heldFrames;
        std::string whileHeld;  // the last held frame
        std::string release;    // the release frame
        bool holdSeen;
    };
    // A frame lasts 1/60 s, so 17 frames are 0.283 s and 19 are 0.317 s, one on each side of the
    // 0.3 s limit. No case uses 18, which would fall right on it.
    const Case cases[] = {
        {6, ".", "TA", false},    // 0.1 s: a tap on release
        {17, ".", "TA", false},   // just under 0.3 s
        {19, "HA", ".", true},    // the hold completes at 0.3 s; no tap at release
        {60, "HA", ".", true},    // a 1 s hold, as when digging
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("held frames " + std::to_string(c.heldFrames));
        bool holdSeen = false, tapWhileHeld = false;
        std::string last;
        KeyDown("f");
        for (int f = 0; f < c.heldFrames; ++f) {
            Frames(1);
            last = Sample();
            // last keeps just the final held frame, so these two flags gather what any earlier
            // frame showed, such as a tap reported too soon.
            holdSeen = holdSeen || last.find('H') != std::string::npos;
            tapWhileHeld = tapWhileHeld || last.find('T') != std::string::npos;
        }
        EXPECT_EQ(last, c.whileHeld);
        EXPECT_EQ(holdSeen, c.holdSeen);
        EXPECT_FALSE(tapWhileHeld);
        KeyUp("f");
        Frames(1);
        EXPECT_EQ(Sample(), c.release);
        Frames(1);
        // One frame after the release the tap must be gone, or a single press would act twice.
        EXPECT_EQ(Sample(), ".");
    }
}

TEST_F(DudeInputTest, AScriptedOneSecondHoldOfFIsAHoldAndNoTap) {
    std::vector<Engine::TimedInputEvent> script;
    std::string error;
    ASSERT_TRUE(Engine::InputScript::Parse("0.5 key down f\n1.5 key up f\n", script, error)) << error;
    Engine::InputScriptPlayer player(std::move(script));
    auto feed = runtime->onBeginFrame.Subscribe([&] { player.DeliverDue(Engine::Time::unscaledTime()); });
    // The script must feed the devices before the input update of the frame.
    inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
    int holdFrames = 0, taps = 0;
    // 120 frames are 2 s, which is past the release at 1.5 s, so the player has delivered both
    // events.
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        holdFrames += avatar.input->IsHandHold() ? 1 : 0;
        taps += avatar.input->IsHand() ? 1 : 0;
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(taps, 0);
    // The press at 0.5 s becomes a hold at 0.8 s and ends at 1.5 s: 0.7 s at 60 frames a second is
    // 42. The tolerance covers the frame in which each edge lands.
    EXPECT_NEAR(holdFrames, 42, 1) << "from 0.3 s after the press until the release";
}

TEST_F(DudeInputTest, TheLeftMouseButtonWorksTheHand) {
    Send(Engine::InputEventType::MouseButtonDown, "leftButton");
    // 25 frames are about 0.42 s, well past the 0.3 s a hold needs.
    Frames(25);
    EXPECT_TRUE(avatar.input->IsHandHold());
    Send(Engine::InputEventType::MouseButtonUp, "leftButton");
    Frames(1);
    EXPECT_FALSE(avatar.input->IsHandHold());
    EXPECT_FALSE(avatar.input->IsHand());
}

TEST_F(DudeInputTest, AscentAndDescentReadOnlyWhileTheAltMapIsOnAndNeverWhileTheInputIsOff) {
    auto& in = *avatar.input;
    // Turns the alt map on. The call further down with false as its first argument turns it off
    // again.
    in.RefreshFlyScheme(true, true);
    KeyDown("space");
    KeyDown("rightCtrl");
    Frames(1);
    EXPECT_TRUE(in.AscentInput());
    EXPECT_TRUE(in.DescentInput());
    // Both keys stay down throughout, so the change to false comes from the input being off and
    // not from a release.
    router->OpenUI();
    Frames(1);
    EXPECT_FALSE(in.AscentInput()) << "the input is off behind a screen";
    EXPECT_FALSE(in.DescentInput());
    router->CloseUI();
    Frames(1);
    EXPECT_TRUE(in.AscentInput());
    in.RefreshFlyScheme(false, true);
    // The key really is up now, yet AscentInput keeps its last value. Callers must not take it for
    // the state of the key while the alt map is off.
    KeyUp("space");
    Frames(1);
    EXPECT_TRUE(in.AscentInput()) << "with the alt map off the last value stays";
    EXPECT_EQ(uiLog.back(), "keyboard.walk");
}

TEST_F(DudeInputTest, LookAndMoveComeFromTheActionsUnlessTheSetHasALookZone) {
    auto& in = *avatar.input;
    MouseMove(10, 20);
    KeyDown("w");
    Frames(1);
    // The pointer's (10, 20) arrives as (1, -2): a tenth of the size, with y turned over.
    EXPECT_EQ(in.Look(), glm::vec2(1, -2));
    EXPECT_EQ(in.GetMoveInput(), glm::vec2(0, 1));
    keyboardUi.hasLookZone = true;
    keyboardUi.lookZone = {12, 0};
    // Moves the pointer again to show that the look zone replaces its value; added together the
    // two would give (13, -2).
    MouseMove(10, 20);
    Frames(1);
    EXPECT_EQ(in.Look(), glm::vec2(12, 0)) << "the look zone takes precedence over the pointer";
}

TEST_F(DudeInputTest, InteractSchemeToggleAndJumpReachTheirListeners) {
    auto& in = *avatar.input;
    int interacts = 0, toggles = 0;
    auto a = in.OnInteractEvent().Subscribe([&] { ++interacts; });
    auto b = in.OnSchemeToogleEvent().Subscribe([&] { ++toggles; });
    Engine::LogCapture log;
    Tap("e");
    Tap("g");
    EXPECT_EQ(interacts, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Toggle Input performed"));
    KeyDown("space");
    Frames(1);
    EXPECT_TRUE(in.Jump());
    Frames(1);
    EXPECT_FALSE(in.Jump()) << "a jump is the press frame only";
    // The key has to come up first, or the press behind the screen would not be a new one and the
    // last check would prove nothing.
    KeyUp("space");
    router->OpenUI();
    Tap("e");
    KeyDown("space");
    Frames(1);
    EXPECT_EQ(interacts, 1) << "nothing reaches the player behind a screen";
    EXPECT_FALSE(in.Jump());
}

TEST_F(DudeInputTest, TheTouchSetIsShownWhileThePlayerHasTheInput) {
    // Drops what the setup logged, so the list holds only the changes made here.
    uiLog.clear();
    router->OpenUI();
    router->OpenUI();
    router->CloseUI();
    EXPECT_EQ(uiLog, (std::vector<std::string>{"touch.hide", "touch.view"})) << "each change once";
}

}  // namespace
