// The kinds of item the player can hold.
#pragma once

namespace Tolvarin::Core {

enum class DudeItemType : int { None = 0, Block = 1, Tool = 2, Thing = 3, Food = 4 };

}  // namespace Tolvarin::Core
