// The creative world settings of the hub, read apart from the rendering headers.
// NOTE: the engine's two box types cannot meet in one file yet.
#include "App/CreativeSettings.h"

#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::App {

const Core::Worlds::Data::WorldSettingsData* CurrentWorldSettings() {
    Game::GameHub* hub = Game::GameHub::One();
    return hub ? hub->WorldSettings() : nullptr;
}

bool TryGetWorldSettings(Core::Worlds::WorldGrid& grid, const Core::Worlds::Data::AllBiomesData*& biomes) {
    auto* settings = CurrentWorldSettings();
    if (!settings || !settings->AllBiomes()) return false;
    grid = Core::Worlds::WorldGrid(*settings);
    biomes = settings->AllBiomes();
    return true;
}

}  // namespace Tolvarin::App
