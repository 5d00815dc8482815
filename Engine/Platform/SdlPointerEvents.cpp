/*
 * Turns one SDL mouse, wheel or finger event into one InputEvent, with y measured up from the
 * bottom edge. TranslateSdlPointerEvent resets out, then either passes every mouse event to
 * MouseAsFinger, which makes a touch of it, or translates the event in its own switch. The type is
 * written only once an event is accepted, so a false return leaves out as a fresh InputEvent.
 * Nothing is kept between calls.
 */
#include "Engine/Platform/SdlPointerEvents.h"

namespace Engine {

namespace {

bool MouseAsFinger(const SDL_Event& ev, int screenHeight, InputEvent& out) {
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            // The state mask holds the buttons down during the motion, so hovering without the
            // left button gives no TouchMove.
            if (!(ev.motion.state & SDL_BUTTON_LMASK)) return false;
            out.type = InputEventType::TouchMove;
            out.x = static_cast<float>(ev.motion.x);
            // SDL counts y down from the top: on a 720 pixel high screen, y 700 becomes 20.
            out.y = static_cast<float>(screenHeight - ev.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT) return false;
            out.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::TouchDown : InputEventType::TouchUp;
            out.x = static_cast<float>(ev.button.x);
            out.y = static_cast<float>(screenHeight - ev.button.y);
            break;
        default: return false;
    }
    out.id = MouseFingerId;
    return true;
}

}  // namespace

bool TranslateSdlPointerEvent(const SDL_Event& ev, int screenWidth, int screenHeight, bool mouseAsFinger, InputEvent& out) {
    out = InputEvent{};
    bool mouse = ev.type == SDL_MOUSEMOTION || ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP ||
                 ev.type == SDL_MOUSEWHEEL;
    if (mouse && mouseAsFinger) {
        // Each kind of event has its own struct in the SDL_Event union, so the source is read from
        // the one that matches ev.type.
        const Uint32 which = ev.type == SDL_MOUSEMOTION  ? ev.motion.which
                             : ev.type == SDL_MOUSEWHEEL ? ev.wheel.which
                                                         : ev.button.which;
        return which != SDL_TOUCH_MOUSEID && MouseAsFinger(ev, screenHeight, out);
    }
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = InputEventType::MouseMove;
            out.x = static_cast<float>(ev.motion.x);
            out.y = static_cast<float>(screenHeight - ev.motion.y);
            out.dx = static_cast<float>(ev.motion.xrel);
            // SDL's relative y grows downward, so a move 5 pixels down gives dy -5, in step with
            // the flipped y above.
            out.dy = static_cast<float>(-ev.motion.yrel);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) return false;
            const char* b = ev.button.button == SDL_BUTTON_LEFT     ? "leftButton"
                            : ev.button.button == SDL_BUTTON_RIGHT  ? "rightButton"
                            : ev.button.button == SDL_BUTTON_MIDDLE ? "middleButton"
                                                                    : nullptr;
            // Buttons other than these three have no control name and are refused before out is
            // touched.
            if (!b) return false;
            out.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
            out.control = b;
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) return false;
            out.type = InputEventType::MouseWheel;
            out.dx = static_cast<float>(ev.wheel.x);
            out.dy = static_cast<float>(ev.wheel.y);
            // With flipped scrolling SDL reports both axes negated; a wheel y of -1 is turned back
            // into 1 here.
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                out.dx = -out.dx;
                out.dy = -out.dy;
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.type = ev.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                       : ev.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                 : InputEventType::TouchMove;
            out.id = static_cast<int>(ev.tfinger.fingerId);
            out.x = ev.tfinger.x * static_cast<float>(screenWidth);
            // Finger y is a fraction from the top: 0.25 on a 720 pixel high screen gives 0.75 *
            // 720 = 540.
            out.y = (1.0f - ev.tfinger.y) * static_cast<float>(screenHeight);
            return true;
        default: return false;
    }
}

}  // namespace Engine
