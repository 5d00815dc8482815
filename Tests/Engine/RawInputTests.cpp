// Raw device state: held and per-frame presses, modifiers, pointer, touches and pads.
#include <gtest/gtest.h>

#include "Engine/Input/RawInput.h"

using namespace Engine;

namespace {

// Feeds hand-made events to the one shared RawInput and reads back its state. Apply() changes the
// state at once, and BeginFrame() drops what lasts a single frame, such as presses, motion, wheel
// steps and ended touches, while held controls and the pointer position stay. Because the object
// outlives each test, it is reset both before and after.
class RawInputTest : public ::testing::Test {
protected:
    void SetUp() override { input.Reset(); }
    void TearDown() override { input.Reset(); }
    // The fields after the name are x, y, dx, dy and id; a key event needs none of them.
    void Key(InputEventType type, const char* name) { input.Apply(InputEvent{type, name, 0, 0, 0, 0, 0}); }
    RawInput& input = RawInput::Get();
};

TEST_F(RawInputTest, PressesLastAFrameWhileHeldKeysStayDown) {
    Key(InputEventType::KeyDown, "e");
    EXPECT_TRUE(input.IsDown(KeyControl("e")));
    EXPECT_TRUE(input.WentDown(KeyControl("e")));
    input.BeginFrame();
    EXPECT_TRUE(input.IsDown(KeyControl("e")));
    EXPECT_FALSE(input.WentDown(KeyControl("e")));
    // A second KeyDown without a KeyUp between them is what a keyboard repeat looks like. It must
    // not count as a press, even in a new frame.
    Key(InputEventType::KeyDown, "e");
    EXPECT_FALSE(input.WentDown(KeyControl("e"))) << "a repeat is no new press";
    Key(InputEventType::KeyUp, "e");
    EXPECT_TRUE(input.WentUp(KeyControl("e")));
    EXPECT_FALSE(input.IsDown(KeyControl("e")));
}

TEST_F(RawInputTest, EitherSideOfAModifierHoldsThePlainOne) {
    Key(InputEventType::KeyDown, "leftShift");
    Key(InputEventType::KeyDown, "rightShift");
    // The plain name never arrives as an event here. It is worked out from the two sides and is
    // released only when neither is held.
    EXPECT_TRUE(input.IsDown(KeyControl("shift")));
    Key(InputEventType::KeyUp, "leftShift");
    EXPECT_TRUE(input.IsDown(KeyControl("shift"))) << "the right one is still held";
    Key(InputEventType::KeyUp, "rightShift");
    EXPECT_FALSE(input.IsDown(KeyControl("shift")));
    Key(InputEventType::KeyDown, "rightCtrl");
    EXPECT_TRUE(input.IsDown(KeyControl("ctrl")));
}

TEST_F(RawInputTest, PointerMotionAddsUpWithinAFrame) {
    input.Apply(InputEvent{InputEventType::MouseMove, "", 10, 20, 4, 0, 0});
    input.Apply(InputEvent{InputEventType::MouseMove, "", 12, 21, 2, 1, 0});
    input.Apply(InputEvent{InputEventType::MouseWheel, "", 0, 0, 0, -1, 0});
    EXPECT_EQ(input.mousePosition(), glm::vec2(12, 21));
    // Motion is summed over the frame, 4 + 2 and 0 + 1, while the position is simply that of the
    // latest event.
    EXPECT_EQ(input.mouseDelta(), glm::vec2(6, 1));
    EXPECT_EQ(input.wheel(), glm::vec2(0, -1));
    input.BeginFrame();
    EXPECT_EQ(input.mouseDelta(), glm::vec2(0, 0));
    EXPECT_EQ(input.wheel(), glm::vec2(0, 0));
    EXPECT_EQ(input.mousePosition(), glm::vec2(12, 21));
    input.Apply(InputEvent{InputEventType::MouseButtonDown, "leftButton", 0, 0, 0, 0, 0});
    EXPECT_TRUE(input.IsDown(MouseControl("leftButton")));
}

TEST_F(RawInputTest, ATouchBeginsMovesAndEndsOverFrames) {
    input.Apply(InputEvent{InputEventType::TouchDown, "", 100, 50, 0, 0, 7});
    ASSERT_EQ(input.touches().count(7), 1u);
    EXPECT_TRUE(input.touches().at(7).began);
    input.BeginFrame();
    input.Apply(InputEvent{InputEventType::TouchMove, "", 110, 55, 0, 0, 7});
    // This reference points into the touch map, so it may be used only until the BeginFrame()
    // below removes the ended touch.
    const auto& t = input.touches().at(7);
    EXPECT_FALSE(t.began);
    // The delta comes from the positions, 110 - 100 and 55 - 50, since the event itself carries
    // zero motion.
    EXPECT_EQ(t.delta, glm::vec2(10, 5));
    EXPECT_EQ(t.startPosition, glm::vec2(100, 50));
    input.Apply(InputEvent{InputEventType::TouchUp, "", 111, 55, 0, 0, 7});
    EXPECT_TRUE(input.touches().at(7).ended) << "an ended touch is seen for the rest of its frame";
    input.BeginFrame();
    EXPECT_EQ(input.touches().count(7), 0u);
    input.Apply(InputEvent{InputEventType::TouchMove, "", 1, 1, 0, 0, 9});
    EXPECT_TRUE(input.touches().empty()) << "a move without a touch is ignored";
}

TEST_F(RawInputTest, GamepadsComeAndGoWithTheirButtonsAndAxes) {
    input.Apply(InputEvent{InputEventType::PadAdded, "Pad A", 0, 0, 0, 0, 0});
    // The same pad id announced twice must still give one gamepad.
    input.Apply(InputEvent{InputEventType::PadAdded, "Pad A", 0, 0, 0, 0, 0});
    EXPECT_EQ(input.gamepads().size(), 1u);
    input.Apply(InputEvent{InputEventType::PadButtonDown, "buttonSouth", 0, 0, 0, 0, 0});
    // For an axis event the x field carries the value of the axis.
    input.Apply(InputEvent{InputEventType::PadAxis, "leftStick/x", -0.25f, 0, 0, 0, 0});
    EXPECT_TRUE(input.IsDown(PadControl("buttonSouth")));
    EXPECT_FLOAT_EQ(input.Axis(PadControl("leftStick/x")), -0.25f);
    EXPECT_FLOAT_EQ(input.Axis(PadControl("rightStick/x")), 0.0f);
    Key(InputEventType::KeyDown, "w");
    // Starts a new frame so that the release seen below can come only from the unplugging. No
    // button-up event is sent: removing the pad has to release its buttons and zero its axes
    // itself.
    input.BeginFrame();
    input.Apply(InputEvent{InputEventType::PadRemoved, "Pad A", 0, 0, 0, 0, 0});
    EXPECT_FALSE(input.gamepadConnected());
    EXPECT_FALSE(input.IsDown(PadControl("buttonSouth"))) << "an unplugged pad holds nothing";
    EXPECT_TRUE(input.WentUp(PadControl("buttonSouth")));
    EXPECT_FLOAT_EQ(input.Axis(PadControl("leftStick/x")), 0.0f);
    EXPECT_TRUE(input.IsDown(KeyControl("w"))) << "other devices keep their state";
}

}  // namespace
