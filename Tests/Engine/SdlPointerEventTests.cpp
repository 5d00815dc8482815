// SDL pointer events as raw input, built by hand (no window): the mouse copies SDL
// makes of touches are dropped, real mouse and finger events come through once.
#include <SDL.h>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "Engine/Platform/SdlPointerEvents.h"

using namespace Engine;

namespace {

// Builds SDL events by hand and passes them to TranslateSdlPointerEvent, which either fills an
// InputEvent and returns true or returns false for events to be dropped. SDL measures y from the
// top of the window, the engine from the bottom, so positions and motion are flipped against the
// height of 720. The flag before the output argument switches to desktop touch play, where the
// left mouse button acts as a finger.
constexpr int W = 1280, H = 720;

SDL_Event Motion(Uint32 which, int x, int y, int dx, int dy) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.which = which;
    ev.motion.x = x;
    ev.motion.y = y;
    ev.motion.xrel = dx;
    ev.motion.yrel = dy;
    return ev;
}
SDL_Event Button(Uint32 type, Uint32 which, Uint8 button, int x = 0, int y = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.which = which;
    ev.button.button = button;
    ev.button.x = x;
    ev.button.y = y;
    return ev;
}
// Works on its own copy of the event and marks the left button as held. That state is what
// separates a drag from mere hovering.
SDL_Event Dragged(SDL_Event motion) {
    motion.motion.state = SDL_BUTTON_LMASK;
    return motion;
}
SDL_Event Wheel(Uint32 which, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.which = which;
    ev.wheel.x = x;
    ev.wheel.y = y;
    ev.wheel.direction = direction;
    return ev;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    return ev;
}

TEST(SdlPointerEventTest, MouseCopiesOfTouchesAreDropped) {
    // SDL marks the mouse events it makes from touches with the device id SDL_TOUCH_MOUSEID.
    // Letting them through would deliver a touch twice, once as a finger and once as the mouse.
    const SDL_Event copies[] = {
        Motion(SDL_TOUCH_MOUSEID, 10, 10, 1, 1),
        Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT),
        Button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT),
        Wheel(SDL_TOUCH_MOUSEID, 0, 1),
    };
    for (const SDL_Event& ev : copies) {
        InputEvent e;
        EXPECT_FALSE(TranslateSdlPointerEvent(ev, W, H, false, e)) << "SDL event type " << ev.type;
    }
}

TEST(SdlPointerEventTest, MouseAndFingersBecomeBottomLeftWindowEvents) {
    // A mouse y of 20 becomes 720 - 20 = 700, and a motion of -3 becomes 3. A finger at (0.25,
    // 0.25) lands at 0.25 * 1280 = 320 and 720 - 180 = 540. The flipped wheel has both signs
    // reversed, so (1, -1) becomes (-1, 1). Touch rows expect no motion, even for a moving finger.
    const struct {
        SDL_Event ev;
        InputEventType type;
        const char* control;
        int id;
        glm::vec2 position, motion;
    } cases[] = {
        {Motion(0, 100, 20, 5, -3), InputEventType::MouseMove, "", 0, {100, 700}, {5, 3}},
        {Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT), InputEventType::MouseButtonDown, "leftButton", 0, {0, 0}, {0, 0}},
        {Button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_RIGHT), InputEventType::MouseButtonUp, "rightButton", 0, {0, 0}, {0, 0}},
        {Wheel(0, 0, 2), InputEventType::MouseWheel, "", 0, {0, 0}, {0, 2}},
        {Wheel(0, 1, -1, SDL_MOUSEWHEEL_FLIPPED), InputEventType::MouseWheel, "", 0, {0, 0}, {-1, 1}},
        {Finger(SDL_FINGERDOWN, 3, 0.25f, 0.25f), InputEventType::TouchDown, "", 3, {320, 540}, {0, 0}},
        {Finger(SDL_FINGERMOTION, 3, 0.5f, 1.0f), InputEventType::TouchMove, "", 3, {640, 0}, {0, 0}},
        {Finger(SDL_FINGERUP, 4, 1.0f, 0.0f), InputEventType::TouchUp, "", 4, {1280, 720}, {0, 0}},
    };
    for (const auto& c : cases) {
        InputEvent e;
        ASSERT_TRUE(TranslateSdlPointerEvent(c.ev, W, H, false, e)) << "SDL event type " << c.ev.type;
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.control, c.control);
        EXPECT_EQ(e.id, c.id);
        EXPECT_EQ(glm::vec2(e.x, e.y), c.position) << e.x << ", " << e.y;
        EXPECT_EQ(glm::vec2(e.dx, e.dy), c.motion) << e.dx << ", " << e.dy;
    }
    InputEvent e;
    // A mouse button without a control name yields no event at all, not one with an empty name.
    EXPECT_FALSE(TranslateSdlPointerEvent(Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_X1), W, H, false, e)) << "no such control";
}

TEST(SdlPointerEventTest, TheMouseStandsInForOneFingerInDesktopTouchPlay) {
    // Only the left button, and motion while it is held, turn into touches. Hovering, the right
    // button and the wheel are dropped in this mode, and a real finger still comes through as
    // itself.
    const struct {
        SDL_Event ev;
        bool delivered;
        InputEventType type;
        glm::vec2 position;
    } cases[] = {
        {Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 20), true, InputEventType::TouchDown, {100, 700}},
        {Dragged(Motion(0, 130, 20, 30, 0)), true, InputEventType::TouchMove, {130, 700}},
        {Button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 130, 20), true, InputEventType::TouchUp, {130, 700}},
        {Motion(0, 140, 20, 10, 0), false, {}, {}},  // hovering is no touch
        {Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 1, 1), false, {}, {}},
        {Wheel(0, 0, 1), false, {}, {}},
        {Dragged(Motion(SDL_TOUCH_MOUSEID, 10, 10, 1, 1)), false, {}, {}},  // a touch screen's copy
        {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), true, InputEventType::TouchDown, {640, 360}},
    };
    for (const auto& c : cases) {
        InputEvent e;
        ASSERT_EQ(TranslateSdlPointerEvent(c.ev, W, H, true, e), c.delivered) << "SDL event type " << c.ev.type;
        // For a dropped event only the return value counts; the type and position in its row are
        // mere placeholders.
        if (!c.delivered) continue;
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(glm::vec2(e.x, e.y), c.position) << e.x << ", " << e.y;
        // A real finger keeps its SDL id, here 5, while each touch made from the mouse carries
        // MouseFingerId, so down, move and up belong to the same touch.
        EXPECT_EQ(e.id, c.ev.type == SDL_FINGERDOWN ? 5 : MouseFingerId);
    }
}

}  // namespace
