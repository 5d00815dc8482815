// The survival scene's chunk builder: only the chunks the world model lists (the
// island's design merged with its save); every other slot stays empty (sea).
#pragma once

#include "Engine/Core/Component.h"
#include "Scripts/Core/Worlds/IWorldGenerator.h"

namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Game::Worlds {

class SurvivalWorldGenerator : public Engine::Component, public Core::Worlds::IWorldGenerator {
public:
    Core::Worlds::World* _world = nullptr;

    Core::Worlds::ChunkArray GenerateSavedWorld(const Core::Worlds::WorldGrid& settings,
                                                Core::Worlds::WorldModel& model) override;
    Core::Worlds::ChunkArray GenerateDefault(const Core::Worlds::WorldGrid& settings) override;
};

}  // namespace Tolvarin::Game::Worlds
