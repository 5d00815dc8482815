// The world shape and biome catalogue of the current mode, from the hub.
#pragma once

#include "Scripts/Core/Worlds/WorldGrid.h"

namespace Tolvarin::Core::Worlds::Data {
class AllBiomesData;
class WorldSettingsData;
}  // namespace Tolvarin::Core::Worlds::Data

namespace Tolvarin::App {

// False when the hub, its world settings or their biome catalogue are missing.
bool TryGetWorldSettings(Core::Worlds::WorldGrid& grid, const Core::Worlds::Data::AllBiomesData*& biomes);
// The hub's world settings, or null.
const Core::Worlds::Data::WorldSettingsData* CurrentWorldSettings();

}  // namespace Tolvarin::App
