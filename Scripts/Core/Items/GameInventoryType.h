// Which inventory an item goes to.
#pragma once

#include <cstdint>

namespace Tolvarin::Core::Inventory {

enum class GameInventoryType : std::int32_t { Main = 0, Equipment = 1, None = 2 };

}  // namespace Tolvarin::Core::Inventory
