// The quest screens' symbols (new, active and completed quests, the tracking pin,
// the world marker, coins, keys, the group arrow and the four times of day), as
// pixel art in the screens' style.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Iso.h"

namespace Icons {

// Every quest symbol with its file name under Assets/UI/.
std::vector<std::pair<std::string, Image>> PaintQuestSymbols();

}  // namespace Icons
