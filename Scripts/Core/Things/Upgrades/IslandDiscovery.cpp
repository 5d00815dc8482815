/*
 * Looks up the survival world state through the hub on every call and keeps no pointer between
 * calls.
 */
#include "Scripts/Core/Things/Upgrades/IslandDiscovery.h"

#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Things::IslandDiscovery {

namespace {

Worlds::SurvivalWorldStateSystem* State() {
    auto* hub = Game::GameHub::One();
    return hub ? hub->SurvivalWorldState() : nullptr;
}

}  // namespace

Worlds::IslandDiscoveryType Level() {
    auto* state = State();
    return state ? state->GetIslandDiscoveryType() : Worlds::IslandDiscoveryType::Default;
}

// Without a hub or a world state the level is dropped and nothing is logged.
void Store(std::uint8_t level) {
    if (auto* state = State()) state->QuestService().UpdateIslandDiscovery(level);
}

}  // namespace Tolvarin::Core::Things::IslandDiscovery
