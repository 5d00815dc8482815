// The world shape and biome catalogue of the current mode, from the hub.
#pragma once

#include "Scripts/Core/Worlds/WorldGrid.h"

namespace Tolvarin::Core::Worlds::Data { class AllBiomesData; }

namespace Tolvarin::App {

// False when the hub, its world settings or their biome catalogue are missing.
bool TryGetWorldSettings(Core::Worlds::WorldGrid& grid, const Core::Worlds::Data::AllBiomesData*& biomes);

}  // namespace Tolvarin::App
