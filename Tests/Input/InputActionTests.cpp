/*
 * Drives the player's input actions from raw device events, checks how control paths are shown to
 * a player and checks how a faulty action description is rejected. The fixture tests queue events
 * with the InputFixture helpers and then step the runtime with Frames, because actions react only
 * when a frame is stepped. Between steps they read the action's phase and value, or the letters
 * its callbacks added to the trace. A map reacts only after it has been enabled, so each test
 * switches on the maps it needs.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputControlPath.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

using namespace Engine;
using Tolvarin::Player::Inputs::PlayerInputActions;

namespace {

// Gives each test a fresh set of actions on top of the reset input system, plus a trace of
// callback letters that can be compared as one string.
class InputActionTest : public TestSupport::InputFixture {
protected:
    // The base set-up comes first because it resets the input system and attaches it to the
    // runtime that Frames steps. A failed creation is a fatal failure, and GoogleTest then skips
    // the test body, so no test dereferences a null pointer.
    void SetUp() override {
        InputFixture::SetUp();
        std::string error;
        actions = PlayerInputActions::TryCreate(error);
        ASSERT_TRUE(actions) << error;
    }
    // The actions go before the base class detaches the input system and takes the runtime down,
    // the reverse of the order in SetUp.
    void TearDown() override {
        actions.reset();
        InputFixture::TearDown();
    }
    // Records the phases an action goes through, one letter each: s, p, c.
    void Watch(InputAction& action) {
        // The Subscription objects are kept in subs because a callback stays connected only as
        // long as its subscription lives.
        subs.push_back(action.started.Subscribe([this](const InputActionContext&) { trace += 's'; }));
        subs.push_back(action.performed.Subscribe([this](const InputActionContext&) { trace += 'p'; }));
        subs.push_back(action.canceled.Subscribe([this](const InputActionContext&) { trace += 'c'; }));
    }

    std::unique_ptr<PlayerInputActions> actions;
    std::vector<Subscription> subs;
    std::string trace;
};

// Hand carries both a tap and a hold, and both end in performed. They differ in when it comes: a
// tap performs in the frame of the release, a hold while the key is still down.
TEST_F(InputActionTest, HandTellsATapFromAHold) {
    struct Case {
        int heldFrames;  // frames whose update sees the key down, at 60 per second
        bool holdCompletes;
    };
    // The first frame sees the press; the release arrives in the frame after the
    // last held one, so 18 held frames release at exactly 0.3 s, before the hold ran out.
    const Case cases[] = {{1, false}, {6, false}, {17, false}, {18, false}, {19, true}, {30, true}, {60, true}};
    // Enabled once for all the cases, so each case must leave the action idle for the next one;
    // the checks at the end of the loop make sure of it.
    auto& hand = actions->Dude().Hand();
    actions->Dude().Enable();
    for (const auto& c : cases) {
        SCOPED_TRACE("held frames " + std::to_string(c.heldFrames));
        trace.clear();
        // Drops the callbacks of the case before. If they stayed connected, each phase would add
        // its letter twice.
        subs.clear();
        Watch(hand);
        // -1 means not performed yet. It lets the loop catch a second perform and lets the short
        // cases show that nothing happened during the hold.
        int performedFrame = -1;
        KeyDown("f");
        for (int f = 1; f <= c.heldFrames; ++f) {
            Frames(1);
            if (hand.WasPerformedThisFrame()) {
                EXPECT_EQ(performedFrame, -1) << "performed twice while held";
                performedFrame = f;
            }
            // The action stays in progress after the hold has performed too, until the key is let
            // go.
            EXPECT_TRUE(hand.IsInProgress());
        }
        KeyUp("f");
        Frames(1);
        if (c.holdCompletes) {
            // Frame 1 sees the press and starts the clock, so frame 19 comes 18 / 60 = 0.3 s
            // later. With 18 held frames that same frame sees the release instead, and the press
            // counts as a tap.
            EXPECT_EQ(performedFrame, 19) << "the hold completes 0.3 s after the press was seen";
            EXPECT_FALSE(hand.WasPerformedThisFrame()) << "a completed hold must not end as a tap";
            // Canceled comes from the release after the hold has performed. A tap ends at
            // performed, with no canceled after it.
            EXPECT_EQ(trace, "spc");
        } else {
            EXPECT_EQ(performedFrame, -1);
            EXPECT_TRUE(hand.WasPerformedThisFrame()) << "a short press is a tap on release";
            EXPECT_EQ(trace, "sp");
        }
        EXPECT_FALSE(hand.IsInProgress());
        // One more idle frame shows that performed lasts for a single frame.
        Frames(1);
        EXPECT_FALSE(hand.WasPerformedThisFrame());
    }
}

// Covers Hand's second binding. Two held frames are far below the 0.3 s of a hold, so the release
// must perform as a tap.
TEST_F(InputActionTest, TheMouseButtonWorksTheHandLikeF) {
    auto& hand = actions->Dude().Hand();
    actions->Dude().Enable();
    Send(InputEventType::MouseButtonDown, "leftButton");
    Frames(2);
    Send(InputEventType::MouseButtonUp, "leftButton");
    Frames(1);
    EXPECT_TRUE(hand.WasPerformedThisFrame());
}

// Both events arrive before the frame is stepped, so the key is already up when the update runs.
// Reading only the final key state would lose the jump; the press must be remembered, yet it may
// perform once only and must not leave the action pressed.
TEST_F(InputActionTest, PressAndReleaseWithinOneFrameStillCounts) {
    auto& jump = actions->Dude().Jump();
    actions->Dude().Enable();
    KeyDown("space");
    KeyUp("space");
    Frames(1);
    EXPECT_TRUE(jump.WasPerformedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
    Frames(1);
    EXPECT_FALSE(jump.WasPerformedThisFrame());
}

// Each case sends one input to a clean system and reads the resulting vector after one frame. The
// stick value 0.46875 is what a dead zone from 0.125 to 0.925 gives: (0.5 - 0.125) / (0.925 -
// 0.125). The same range puts 0.1 at 0 and 0.95 at 1.
TEST_F(InputActionTest, CompositesAndProcessorsShapeTheValues) {
    struct Case {
        const char* name;
        std::function<void()> input;
        const char* action;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {"W alone", [] { KeyDown("w"); }, "Move", {0, 1}},
        {"W and D stay digital, not normalised", [] { KeyDown("w"), KeyDown("d"); }, "Move", {1, 1}},
        {"opposite keys cancel", [] { KeyDown("a"), KeyDown("d"); }, "Move", {0, 0}},
        {"arrows are the second part set", [] { KeyDown("downArrow"); }, "Move", {0, -1}},
        {"stick inside the dead zone", [] { PadAxis("leftStick/x", 0.1f); }, "Move", {0, 0}},
        {"stick rescaled past the dead zone", [] { PadAxis("leftStick/x", 0.5f); }, "Move", {0.46875f, 0}},
        {"stick clamped at the outer edge", [] { PadAxis("leftStick/y", -0.95f); }, "Move", {0, -1}},
        {"pointer scaled by 0.1, vertical inverted", [] { MouseMove(10, 20); }, "Look", {1, -2}},
        {"right stick scaled by 5, vertical inverted", [] { PadAxis("rightStick/y", 1.0f); }, "Look", {0, -5}},
        {"a dragged finger is the pointer", [] {
             // The motion is the difference between the two positions: (30, -10), scaled by 0.1
             // and with the vertical inverted, gives (3, 1).
             Send(InputEventType::TouchDown, {}, 100, 100);
             Send(InputEventType::TouchMove, {}, 130, 90);
         }, "Look", {3, 1}},
    };
    actions->Dude().Enable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears keys and sticks left held by the case before. The frame after it lets the actions
        // fall back to rest before the new input arrives.
        InputSystem::Get().Reset();
        Frames(1);
        c.input();
        Frames(1);
        glm::vec2 v = actions->FindAction(c.action)->ReadVector2();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    }
    // The pointer delta is one frame's motion.
    InputSystem::Get().Reset();
    // A motion of 10 reads as 1 in its own frame. With no new event the next frame must read
    // exactly zero, with the action back in Waiting, or the view would keep turning.
    MouseMove(10, 0);
    Frames(1);
    EXPECT_NEAR(actions->Dude().Look().ReadVector2().x, 1.0f, 1e-5f);
    Frames(1);
    EXPECT_EQ(actions->Dude().Look().ReadVector2(), glm::vec2(0.0f));
    EXPECT_EQ(actions->Dude().Look().phase(), InputActionPhase::Waiting);
}

// The keys go down and are seen by a frame before any map is enabled. Actions with the initial
// state check take up the held control inside Enable, so they are read before another frame is
// stepped; the others need a release and a new press.
TEST_F(InputActionTest, InitialStateCheckDecidesWhatAHeldControlDoesOnEnable) {
    KeyDown("w");
    KeyDown("space");
    KeyDown("leftCtrl");
    Frames(1);
    actions->Dude().Enable();
    actions->AltDude().Enable();
    EXPECT_EQ(actions->Dude().Move().ReadVector2(), glm::vec2(0, 1)) << "Move checks its initial state";
    EXPECT_TRUE(actions->AltDude().DescentFly().IsPressed()) << "DescentFly checks its initial state";
    EXPECT_FALSE(actions->AltDude().AscentFly().IsPressed()) << "AscentFly waits for the next press";
    Frames(1);
    EXPECT_FALSE(actions->Dude().Jump().WasPerformedThisFrame());
    KeyUp("space");
    Frames(1);
    KeyDown("space");
    Frames(1);
    EXPECT_TRUE(actions->Dude().Jump().WasPerformedThisFrame());
    EXPECT_TRUE(actions->AltDude().AscentFly().IsPressed());
}

// Only Dude is enabled, so Escape must not reach Back. Space is still held when Dude is disabled,
// and canceled must arrive within that call, since no frame is stepped before the trace is read.
TEST_F(InputActionTest, MapsSwitchOnAndOffOnTheirOwn) {
    auto& back = actions->GameUI().Back();
    auto& jump = actions->Dude().Jump();
    actions->Dude().Enable();
    Watch(jump);
    KeyDown("space");
    Frames(1);
    KeyDown("escape");
    Frames(1);
    EXPECT_FALSE(back.WasPerformedThisFrame()) << "GameUI is off";
    actions->Dude().Disable();
    EXPECT_EQ(trace, "spc") << "switching a map off cancels what is in progress";
    EXPECT_FALSE(jump.enabled());
    EXPECT_TRUE(actions->AltDude().Get().actions().size() == 2 && !actions->AltDude().enabled());
}

// With the mask on, a binding works only if it belongs to the gamepad group: the space key is
// ignored and the south button jumps. A binding without a group is masked out as well.
TEST_F(InputActionTest, ABindingMaskKeepsOneSchemesBindings) {
    actions->Enable();
    actions->SetBindingMask(actions->GamepadScheme().bindingGroup);
    KeyDown("space");
    Frames(1);
    EXPECT_FALSE(actions->Dude().Jump().WasPerformedThisFrame());
    PadDown("buttonSouth");
    Frames(1);
    EXPECT_TRUE(actions->Dude().Jump().WasPerformedThisFrame());
    PadDown("buttonEast");
    Frames(1);
    EXPECT_FALSE(actions->Dude().Interact().WasPerformedThisFrame()) << "the east button is in no scheme group";
    actions->SetBindingMask(std::nullopt);
    // The button is still down from the masked part, so it is released and seen up first. The
    // press that follows is then a new one.
    PadUp("buttonEast");
    Frames(1);
    PadDown("buttonEast");
    Frames(1);
    EXPECT_TRUE(actions->Dude().Interact().WasPerformedThisFrame()) << "without a mask every binding counts";
}

// Follows devices through adding and removal. The newest device is read from the back of the list,
// so the order of the events matters here.
TEST_F(InputActionTest, DevicesComeAndGoWithTheirNamesAndPickTheirScheme) {
    std::vector<std::string> seen;
    auto sub = InputSystem::Get().onDeviceChange.Subscribe([&](const InputDevice& d, InputDeviceChange change) {
        // Joins device name and change into one string, so the whole history can be compared at
        // once. Keyboard and mouse do not appear in it, as they were there before the
        // subscription.
        seen.push_back(d.name + " " + InputDeviceChangeName(change));
    });
    auto& asset = actions->asset();
    EXPECT_EQ(asset.FindControlSchemeForDevices(InputSystem::Get().devices())->name, "KeyboardMouse");
    Send(InputEventType::PadAdded, "Test Pad");
    Frames(1);
    ASSERT_TRUE(InputSystem::Get().HasDevice("Gamepad"));
    const InputDevice& pad = InputSystem::Get().devices().back();
    EXPECT_EQ(asset.FindControlSchemeForDevice(pad)->name, "Gamepad");
    Send(InputEventType::TouchDown, {}, 10, 10);
    Frames(1);
    EXPECT_EQ(asset.FindControlSchemeForDevice(InputSystem::Get().devices().back())->name, "Touchscreen");
    PadDown("buttonSouth");
    Frames(1);
    actions->Dude().Enable();
    KeyDown("space");  // unrelated: the jump must end when the pad goes, not stay held
    Frames(1);
    Send(InputEventType::PadRemoved, "Test Pad");
    Frames(1);
    EXPECT_FALSE(InputSystem::Get().HasDevice("Gamepad"));
    EXPECT_EQ(InputSystem::Get().ReadControl("<Gamepad>/buttonSouth"), 0.0f) << "an unplugged pad lets go of its controls";
    EXPECT_EQ(seen, (std::vector<std::string>{"Test Pad Added", "Touchscreen Added", "Test Pad Removed"}));
    // The device's last field decides, not its name: a device called Pad fits the gamepad scheme
    // because that field says Gamepad.
    EXPECT_FALSE(actions->GamepadScheme().SupportsDevices({InputDevice{1, "Keyboard", "Keyboard"}}));
    EXPECT_TRUE(actions->GamepadScheme().SupportsDevices({InputDevice{1, "Pad", "Gamepad"}}));
    EXPECT_FALSE(actions->TouchscreenScheme().SupportsDevices({InputDevice{1, "Pad", "Gamepad"}}));
}

// Values written straight to a control path act like real input from the next frame on. The
// XInputController path reaches the same stick as the Gamepad path, so writing zero there brings
// Move back to rest.
TEST_F(InputActionTest, VirtualControlsFeedTheActionsOfTheirPath) {
    actions->Dude().Enable();
    EXPECT_TRUE(InputSystem::Get().WriteControl("<Gamepad>/leftStick", glm::vec2(0, 1)));
    Frames(1);
    EXPECT_EQ(actions->Dude().Move().ReadVector2(), glm::vec2(0, 1));
    EXPECT_TRUE(InputSystem::Get().WriteControl("<XInputController>/leftStick", glm::vec2(0, 0)));
    Frames(1);
    EXPECT_EQ(actions->Dude().Move().ReadVector2(), glm::vec2(0, 0));
    LogCapture log;
    // A key cannot take a vector, so the write is refused with false and an error in the log. The
    // capture has to exist before the call to see that message.
    EXPECT_FALSE(InputSystem::Get().WriteControl("<Keyboard>/f", glm::vec2(1, 0)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The control path <Keyboard>/f yields a control of type Key"));
    EXPECT_TRUE(InputSystem::Get().WriteControl("<Gamepad>/buttonSouth", 1.0f));
    Frames(1);
    EXPECT_TRUE(actions->Dude().Jump().WasPerformedThisFrame());
}

// The callback disables two maps, its own among them, while the input system is still going
// through the frame's events. The W key pressed in that same frame must not move the player, yet
// enabling Dude again picks up the held key at once.
TEST_F(InputActionTest, CallbacksMaySwitchMapsWhileTheInputIsStepped) {
    actions->Enable();
    auto sub = actions->GameUI().Back().performed.Subscribe([this](const InputActionContext&) {
        actions->Dude().Disable();
        actions->GameUI().Disable();
    });
    KeyDown("escape");
    KeyDown("w");
    Frames(1);
    EXPECT_FALSE(actions->Dude().enabled());
    EXPECT_EQ(actions->Dude().Move().ReadVector2(), glm::vec2(0.0f));
    actions->Dude().Enable();
    EXPECT_EQ(actions->Dude().Move().ReadVector2(), glm::vec2(0, 1));
}

// Camel case names are split into words, some keys have a short name of their own, and text that
// is not a path comes back unchanged.
TEST(InputControlPathTest, DisplayNamesAreWhatAPlayerReads) {
    struct Case {
        const char* path;
        bool omitDevice;
        const char* expected;
    };
    const Case cases[] = {
        {"<Keyboard>/f", true, "F"},
        {"<Keyboard>/escape", true, "Esc"},
        {"<Keyboard>/space", true, "Space"},
        {"<Keyboard>/1", true, "1"},
        {"<Keyboard>/upArrow", true, "Up Arrow"},
        {"<Gamepad>/buttonSouth", true, "Button South"},
        {"<Gamepad>/leftStick/x", true, "Left Stick X"},
        {"<Mouse>/leftButton", false, "Mouse Left Button"},
        {"<XInputController>/start", false, "Gamepad Start"},
        {"not a path", true, "not a path"},
    };
    for (const auto& c : cases) EXPECT_EQ(InputControlPath::ToHumanReadableString(c.path, c.omitDevice), c.expected) << c.path;
}

TEST(InputActionAssetTest, BadDescriptionsFailWithTheirPlace) {
    // Builds a description with one map M around the given action and binding, so each case is
    // wrong in one spot only. The raw strings use the delimiter j because some of them contain a
    // bracket followed by a quote, which would end a plain raw string.
    auto wrap = [](const std::string& action, const std::string& binding) {
        return R"j({"name":"T","maps":[{"name":"M","actions":[)j" + action + R"j(],"bindings":[)j" + binding + "]}]}";
    };
    const std::string ok = R"j({"name":"A","type":"Button"})j";
    struct Case {
        std::string json;
        std::string error;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"j({"name":"T"})j", "maps is missing"},
        {wrap(R"j({"name":"A","type":"Trigger"})j", ""), "unknown action type Trigger"},
        {wrap(ok, R"j({"path":"<Keyboard>/f","action":"B"})j"), "names no action of map M: B"},
        {wrap(ok, R"j({"path":"keyboard f","action":"A"})j"), "not a control path"},
        {wrap(ok, R"j({"path":"<Keyboard>/f","action":"A","processors":"Squash"})j"), "unknown processor Squash"},
        {wrap(ok, R"j({"path":"<Keyboard>/f","action":"A","processors":"ScaleVector2(x=big)"})j"), "parameter x is not a number"},
        {wrap(R"j({"name":"A","type":"Button","interactions":"Hold(duration=-1)"})j", ""), "duration must not be negative"},
        {wrap(R"j({"name":"A","type":"Button","interactions":"Press(behavior=3)"})j", ""), "behavior must be 0, 1 or 2"},
        {wrap(ok, R"j({"path":"<Keyboard>/w","name":"up","action":"A","isPartOfComposite":true})j"), "composite part without its composite"},
        {wrap(ok, R"j({"path":"1DAxis","action":"A","isComposite":true})j"), "unknown composite"},
        {wrap(ok + "," + ok, ""), "repeats the action A"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto asset = InputActionAsset::TryParse(c.json, "test.json", error);
        EXPECT_FALSE(asset) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A search with rfind from position 0 can match only at the start, so this checks that the
        // message begins with the name of the source.
        EXPECT_EQ(error.rfind("test.json", 0), 0u) << error;
    }
}

// Pins the parts of the shipped description that other code and the tests above lean on, such as
// the order of Hand's bindings and the missing group on Interact's pad button.
TEST_F(InputActionTest, TheShippedDescriptionHasItsMapsSchemesAndHints) {
    auto& asset = actions->asset();
    EXPECT_EQ(asset.name(), "PlayerInputActions");
    std::vector<std::string> schemes;
    for (auto& s : actions->controlSchemes()) schemes.push_back(s.name);
    EXPECT_EQ(schemes, (std::vector<std::string>{"KeyboardMouse", "Gamepad", "Touchscreen"}));
    EXPECT_EQ(actions->actions().size(), 18u);
    auto interact = actions->Dude().Interact().bindings();
    ASSERT_EQ(interact.size(), 2u);
    EXPECT_EQ(interact[1]->path, "<Gamepad>/buttonEast");
    EXPECT_EQ(interact[1]->groups, "");
    auto hand = actions->Dude().Hand().bindings();
    ASSERT_GE(hand.size(), 2u);
    EXPECT_EQ(InputControlPath::ToHumanReadableString(hand[0]->path), "F");
    EXPECT_EQ(hand[1]->path, "<Mouse>/leftButton");
    EXPECT_TRUE(hand[1]->InGroup("KeyboardMouse"));
    EXPECT_TRUE(actions->Contains(actions->GameUI().QuickSlot6()));
    // The name counts from 1 and the index from 0, so QuickSlot(2) is QuickSlot3. Comparing
    // addresses proves that both ways lead to the same action object.
    EXPECT_EQ(actions->FindAction("GameUI/QuickSlot3"), &actions->GameUI().QuickSlot(2));
}

}  // namespace
