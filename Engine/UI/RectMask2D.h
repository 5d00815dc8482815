// Clips the drawing of an object's children, and pointer hits on them, to its rectangle
// (scroll view viewports).
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class RectMask2D : public Component {};

}  // namespace Engine
