// Moving chest stacks into the player's main inventory: as much of a stack as the
// inventory has room for; what does not fit stays in the chest.
#pragma once

#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Game::UI {

// Returns how many moved; the stack keeps the rest (empty when all of it went).
int MoveStackToInventory(Core::ItemAmount& stack, Core::Players::IDudePlayer* player);

}  // namespace Tolvarin::Game::UI
