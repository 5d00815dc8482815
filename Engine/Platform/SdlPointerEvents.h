// SDL's mouse, wheel and finger events as raw input events. SDL also reports every
// touch a second time as a mouse event (which == SDL_TOUCH_MOUSEID); those are
// dropped here so a finger presses, moves and looks only once.
#pragma once

#include <SDL.h>

#include "Engine/Input/InputEvent.h"

namespace Engine {

// The finger a mouse plays when it stands in for touch.
constexpr int MouseFingerId = 0;

// False when the event is not a pointer event or is the mouse copy of a touch.
// screenWidth and screenHeight turn SDL's top-left pixels and 0..1 finger positions
// into our bottom-left window pixels. With mouseAsFinger (touch play on a desktop)
// the left button and the motion while it is held are one finger, and the rest of
// the mouse is dropped, so a click on an on-screen button is not also a mouse click.
bool TranslateSdlPointerEvent(const SDL_Event& ev, int screenWidth, int screenHeight, bool mouseAsFinger, InputEvent& out);

}  // namespace Engine
