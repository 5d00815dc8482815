/*
 * Feeds synthetic touches to the on-screen controls and checks what they put out: look deltas,
 * stick values, button events and visible panels. Touch() hands an event to RawInput, and Frames()
 * then runs the frames in which the controls respond, so results are read after Frames(). The
 * joystick is followed one step further, into InputSystem under its control path. Input state is
 * global, which is why the fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/RawInput.h"
#include "Scripts/Player/Inputs/InputUI.h"
#include "Scripts/Player/Inputs/InteractTouchZone.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualButton.h"
#include "Scripts/Player/Inputs/Virtual/UIVirtualJoystick.h"
#include "UI/UITestSupport.h"

using namespace Engine;
using namespace Tolvarin::Player::Inputs;
using namespace Tolvarin::Player::Inputs::Virtual;

namespace {

class OnScreenControlTest : public TestSupport::UIFixture {
protected:
    // The base fixture goes first because AttachTo needs its runtime. The reset comes before
    // attaching so that a test starts without input left by an earlier one.
    void SetUp() override {
        UIFixture::SetUp();
        InputSystem::Get().Reset();
        inputSub = InputSystem::Get().AttachTo(*runtime);
    }
    // Undoes SetUp in reverse: the subscription is released before the base fixture is torn down,
    // and the global input state is cleared last.
    void TearDown() override {
        inputSub.Reset();
        UIFixture::TearDown();
        InputSystem::Get().Reset();
    }
    // The id tells fingers apart, so a press, its moves and its release must share one. Several
    // events may be applied before the next frame.
    static void Touch(InputEventType type, int id, glm::vec2 p) {
        InputEvent e;
        e.type = type;
        e.id = id;
        e.x = p.x;
        e.y = p.y;
        RawInput::Get().Apply(e);
    }
    // Builds a 400 x 400 zone at the centre, with a child object as the handle that the zone shows
    // and hides. The references are wired here by hand.
    UIVirtualTouchZone* LookZone() {
        auto* img = Panel("LookZone", Root(), {0, 0}, {400, 400});
        auto* zone = img->gameObject()->AddComponent<UIVirtualTouchZone>();
        zone->_containerRect = img->rectTransform();
        auto* handle = CreateUIObject("Handle", img->rectTransform());
        zone->_handleRect = handle;
        return zone;
    }
    // A 100 x 100 button area at the centre that also drives the look zone.
    InteractTouchZone* InteractZone(UIVirtualTouchZone* look) {
        // This panel lies over the middle of the look zone, so a touch within 50 units of the
        // centre on both axes falls inside both rectangles.
        auto* img = Panel("Interact", Root(), {0, 0}, {100, 100});
        auto* zone = img->gameObject()->AddComponent<InteractTouchZone>();
        zone->_lookZone = look;
        zone->_containerRect = img->rectTransform();
        zone->_handleRect = CreateUIObject("Knob", img->rectTransform());
        return zone;
    }
    Subscription inputSub;
};

TEST_F(OnScreenControlTest, LookZoneReportsTheTrackedFingersMovementPerFrame) {
    UIVirtualTouchZone* zone = LookZone();
    Frames(1);
    // The handle stays hidden until a finger is down.
    EXPECT_FALSE(zone->_handleRect->gameObject()->activeSelf());
    Touch(InputEventType::TouchDown, 0, Center());
    Frames(1);
    EXPECT_EQ(zone->Delta, glm::vec2(0.0f));  // resting
    EXPECT_TRUE(zone->_handleRect->gameObject()->activeSelf());
    Touch(InputEventType::TouchMove, 0, Center({12, 0}));
    Frames(1);
    EXPECT_EQ(zone->Delta, glm::vec2(12.0f, 0.0f));
    // Delta is movement within one frame, not the offset from the press, so a frame without a move
    // brings it back to zero.
    Frames(1);
    EXPECT_EQ(zone->Delta, glm::vec2(0.0f));
    // A second finger on the zone is ignored while the first is held.
    Touch(InputEventType::TouchDown, 1, Center({50, 50}));
    Touch(InputEventType::TouchMove, 1, Center({90, 50}));
    Frames(1);
    EXPECT_EQ(zone->Delta, glm::vec2(0.0f));
    // Scale and inversion.
    zone->_deltaScale = 0.5f;
    zone->_invertYOutputValue = true;
    zone->_magnitudeMultiplier = 2.0f;
    // Finger 0 goes from (12, 0) to (22, 6), a movement of (10, 6). The factors 0.5 and 2 cancel
    // out, and the inversion turns Delta's y into -6 while positionDelta keeps +6.
    Touch(InputEventType::TouchMove, 0, Center({22, 6}));
    Frames(1);
    EXPECT_EQ(zone->Delta, glm::vec2(10.0f, -6.0f));
    EXPECT_EQ(zone->positionDelta, glm::vec2(10.0f, 6.0f));
    // The release ends tracking: it zeroes the delta, hides the handle and clears the stored press
    // position.
    Touch(InputEventType::TouchUp, 0, Center({22, 6}));
    Frames(1);
    EXPECT_EQ(zone->Delta, glm::vec2(0.0f));
    EXPECT_FALSE(zone->_handleRect->gameObject()->activeSelf());
    EXPECT_EQ(zone->pointerDownPosition, glm::vec2(0.0f));
}

TEST_F(OnScreenControlTest, JoystickWritesItsValueIntoTheControlPath) {
    auto* img = Panel("Joystick", Root(), {0, 0}, {200, 200});
    auto* stick = img->gameObject()->AddComponent<UIVirtualJoystick>();
    stick->containerRect = img->rectTransform();
    stick->handleRect = CreateUIObject("Handle", img->rectTransform());
    stick->_controlPath = "<Gamepad>/leftStick";
    Frames(1);
    // The value is the offset over the container's size, times 2.5, and the handle sits at 50
    // times the value. For a touch at 50: 50 / 200 * 2.5 = 0.625, and 0.625 * 50 = 31.25.
    struct Case {
        glm::vec2 touch;
        glm::vec2 value;
        glm::vec2 handle;
    } cases[] = {
        {{50, 0}, {0.625f, 0}, {31.25f, 0}},  // a quarter of the width right of the pivot
        {{100, 0}, {1, 0}, {50, 0}},          // half the width: 1.25, clamped
        {{0, -50}, {0, -0.625f}, {0, -31.25f}},
    };
    // One press serves all the cases; the loop just moves the same finger, so each case starts
    // from where the previous one ended.
    Touch(InputEventType::TouchDown, 4, Center());
    for (const auto& c : cases) {
        Touch(InputEventType::TouchMove, 4, Center(c.touch));
        Frames(2);
        EXPECT_NEAR(stick->value().x, c.value.x, 1e-5f);
        EXPECT_NEAR(stick->value().y, c.value.y, 1e-5f);
        // Reading the path back shows that the value arrived in InputSystem and not just in the
        // component.
        glm::vec2 read = InputSystem::Get().ReadVector2("<Gamepad>/leftStick");
        EXPECT_NEAR(read.x, c.value.x, 1e-5f);
        EXPECT_NEAR(read.y, c.value.y, 1e-5f);
        EXPECT_NEAR(stick->handleRect->anchoredPosition().x, c.handle.x, 1e-4f);
        EXPECT_NEAR(stick->handleRect->anchoredPosition().y, c.handle.y, 1e-4f);
    }
    // Letting go has to recentre both the control value and the handle, or the stick would go on
    // steering.
    Touch(InputEventType::TouchUp, 4, Center({0, -50}));
    Frames(2);
    EXPECT_EQ(InputSystem::Get().ReadVector2("<Gamepad>/leftStick"), glm::vec2(0.0f));
    EXPECT_EQ(stick->handleRect->anchoredPosition(), glm::vec2(0.0f));

    // A path that is not a 2D control is reported once.
    LogCapture log;
    stick->_controlPath = "<Keyboard>/space";
    Touch(InputEventType::TouchDown, 5, Center({20, 0}));
    // The press and the move both give the stick a value to write, yet the message may appear just
    // once.
    Touch(InputEventType::TouchMove, 5, Center({30, 0}));
    Frames(1);
    EXPECT_EQ(log.Count("The control path <Keyboard>/space yields a control of type "), 1);
}

TEST_F(OnScreenControlTest, ButtonsReportStateAndClicksAndTheFlyButtonItsAvailability) {
    auto* img = Panel("Jump", Root(), {-300, 0}, {100, 100});
    auto* jump = img->gameObject()->AddComponent<UIVirtualButton>();
    std::vector<bool> states;
    int clicks = 0;
    jump->buttonStateOutputEvent.AddListener([&](bool s) { states.push_back(s); });
    jump->buttonClickOutputEvent.AddListener([&] { ++clicks; });
    UITestDriver::pointerId = 2;
    // A click is a press and a release, hence the states true, false and a single click event. The
    // checks below mean nothing if the click did not land, so this one ends the test on failure.
    ASSERT_TRUE(UITestDriver::Click("Jump"));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1);

    auto* flyImage = Panel("Fly", Root(), {300, 0}, {100, 100});
    auto* fly = flyImage->gameObject()->AddComponent<FlyMobileButton>();
    fly->_rectTransform = flyImage->rectTransform();
    fly->_flyButton = flyImage->gameObject()->AddComponent<Button>();
    fly->_flyButtonMask = flyImage;
    // canFly is decisive: without it the button is disabled in both flying states. With it, flying
    // chooses between the active and the inactive colour.
    struct Case {
        bool flying, canFly, interactable;
        glm::vec4 color;
    } cases[] = {{false, false, false, fly->_flyDisabledColor},
                 {true, false, false, fly->_flyDisabledColor},
                 {true, true, true, fly->_flyActiveColor},
                 {false, true, true, fly->_flyInactiveColor}};
    for (const auto& c : cases) {
        fly->UpdateStatus(c.flying, c.canFly);
        EXPECT_EQ(fly->_flyButton->interactable(), c.interactable);
        EXPECT_EQ(flyImage->color(), c.color);
    }
}

TEST_F(OnScreenControlTest, InputSetSwitchesSchemesAndReadsTheLookZone) {
    auto* setObject = CreateUIObject("TouchControls", Root());
    auto* set = setObject->gameObject()->AddComponent<InputUI>();
    set->_canvas = canvas;
    set->_walkSchemeButtonsPanel = CreateUIObject("Walk", setObject)->gameObject();
    set->_flySchemeButtonsPanel = CreateUIObject("FlyPanel", setObject)->gameObject();
    set->_swimSchemeButtonsPanel = CreateUIObject("Swim", setObject)->gameObject();
    set->_swimUpButton = CreateUIObject("SwimUp", setObject)->gameObject();
    // Starts at a nonzero value so that the test can see the failed call overwrite it with zero.
    glm::vec2 delta(5.0f);
    EXPECT_FALSE(set->TryGetLookZoneValue(delta));
    EXPECT_EQ(delta, glm::vec2(0.0f));
    set->_lookTouchzone = LookZone();
    EXPECT_TRUE(set->TryGetLookZoneValue(delta));

    set->ToggleFlyScheme(true, true);
    EXPECT_FALSE(set->_walkSchemeButtonsPanel->activeSelf());
    EXPECT_TRUE(set->_flySchemeButtonsPanel->activeSelf());
    set->ToggleFlyScheme(false, true);
    EXPECT_TRUE(set->_walkSchemeButtonsPanel->activeSelf());
    EXPECT_FALSE(set->_flySchemeButtonsPanel->activeSelf());
    // With the second argument false, the swim panel joins the walk panel and the up button is
    // hidden. With true, the walk panel goes away and the up button appears.
    set->ToggleSwimScheme(true, false);
    EXPECT_TRUE(set->_walkSchemeButtonsPanel->activeSelf());
    EXPECT_TRUE(set->_swimSchemeButtonsPanel->activeSelf());
    EXPECT_FALSE(set->_swimUpButton->activeSelf());
    set->ToggleSwimScheme(true, true);
    EXPECT_FALSE(set->_walkSchemeButtonsPanel->activeSelf());
    EXPECT_TRUE(set->_swimUpButton->activeSelf());
    // View switches the canvas component, whereas Enable below switches the set's own game object.
    set->View(false);
    EXPECT_FALSE(canvas->enabled());
    set->Enable(false);
    EXPECT_FALSE(setObject->gameObject()->activeSelf());
}

TEST_F(OnScreenControlTest, InteractZoneLooksAndReturnsItsHandle) {
    UIVirtualTouchZone* look = LookZone();
    InteractTouchZone* zone = InteractZone(look);
    zone->_handleRect->SetAnchoredPosition({0, 0});
    Frames(1);
    Touch(InputEventType::TouchDown, 0, Center({10, 10}));
    Frames(1);
    Touch(InputEventType::TouchMove, 0, Center({30, 10}));
    Frames(1);
    EXPECT_EQ(look->Delta, glm::vec2(20.0f, 0.0f));
    // The handle has been moved by its anchored position; the layout pass brings its screen
    // rectangle up to date.
    Layout();
    // Compares x alone: the handle has followed the finger to 30.
    EXPECT_NEAR(zone->_handleRect->screenRect().center().x, Center({30, 0}).x, 1e-3f);
    Touch(InputEventType::TouchUp, 0, Center({30, 10}));
    Frames(1);
    EXPECT_EQ(zone->_handleRect->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(OnScreenControlTest, ZonesHiddenDuringATouchTrackTheNextFinger) {
    // The set is switched off while a finger is down (a keyboard plugged in), and
    // that finger lifts while it is off, so its release never arrives.
    UIVirtualTouchZone* look = LookZone();
    InteractTouchZone* zone = InteractZone(look);
    Frames(1);
    Touch(InputEventType::TouchDown, 0, Center({10, 10}));
    Touch(InputEventType::TouchMove, 0, Center({30, 10}));
    Frames(1);
    // Deactivating the root hides both zones at once, while they still hold finger 0.
    Root()->gameObject()->SetActive(false);
    Touch(InputEventType::TouchUp, 0, Center({30, 10}));
    Frames(1);
    Root()->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(look->Delta, glm::vec2(0.0f));
    EXPECT_EQ(zone->_handleRect->anchoredPosition(), glm::vec2(0.0f)) << "the handle went home";
    // A different id on purpose: a zone still holding finger 0 would ignore this one, as the
    // second finger is ignored in the look zone test.
    Touch(InputEventType::TouchDown, 1, Center({-20, 0}));
    Frames(1);
    Touch(InputEventType::TouchMove, 1, Center({-5, 0}));
    Frames(1);
    // From -20 to -5 is 15.
    EXPECT_EQ(look->Delta, glm::vec2(15.0f, 0.0f)) << "the next finger is tracked";
}

}  // namespace
