// The orientation byte of a placed block or thing: a quarter turn about the vertical axis.
#pragma once

#include <cstdint>

namespace Tolvarin::Core::Utils {

enum class GridOrientationType : std::uint8_t { Forward = 0, Back = 1, Right = 2, Left = 3 };

}  // namespace Tolvarin::Core::Utils
