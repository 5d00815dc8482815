// SDL's mouse, wheel and finger events as raw input events. SDL also reports every
// touch a second time as a mouse event (which == SDL_TOUCH_MOUSEID); those are
// dropped here so a finger presses, moves and looks only once.
#pragma once

#include <SDL.h>

#include "Engine/Input/InputEvent.h"

namespace Engine {

// False when the event is not a pointer event or is the mouse copy of a touch.
// screenWidth and screenHeight turn SDL's top-left pixels and 0..1 finger positions
// into our bottom-left window pixels.
bool TranslateSdlPointerEvent(const SDL_Event& ev, int screenWidth, int screenHeight, InputEvent& out);

}  // namespace Engine
