// Readable input events in test failure messages.
#pragma once

#include <ostream>

#include "Engine/Input/InputEvent.h"

namespace Engine {

inline void PrintTo(const InputEvent& e, std::ostream* os) {
    *os << InputEventTypeName(e.type) << " '" << e.control << "' x=" << e.x << " y=" << e.y << " dx=" << e.dx
        << " dy=" << e.dy << " id=" << e.id;
}

}  // namespace Engine
