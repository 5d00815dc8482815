// The kind of an item: what the player can hold, place, dig, eat or craft.
#pragma once

#include <cstdint>

namespace Tolvarin::Core {

enum class DudeItemType : std::int32_t { None = 0, Block = 1, Tool = 2, Thing = 3, Food = 4 };

}  // namespace Tolvarin::Core
