// How far the boat has been upgraded, as the survival world state keeps it. The one
// place the boat and the travel screens read and store it.
#pragma once

#include <cstdint>

#include "Scripts/Core/Persistence/SaveEnums.h"

namespace Tolvarin::Core::Things::IslandDiscovery {

// Default without a hub (no islands to reach).
Worlds::IslandDiscoveryType Level();
// Writes the level into the quest record at once.
void Store(std::uint8_t level);

}  // namespace Tolvarin::Core::Things::IslandDiscovery
