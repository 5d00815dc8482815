// Puts an island's enemies into the world once the survival controller has loaded
// it, and sends them back to their spawn points when the world asks.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Game/Modes/IModeService.h"

namespace Tolvarin::Game::Enemies {

class EnemyController;

class EnemySceneService : public Engine::Component, public Modes::IModeService {
public:
    // Editor-set.
    EnemyController* _controller = nullptr;

    void OnWorldLoaded(const Modes::ModeContext& context) override;
    void OnSceneLeft() override { _respawn.Reset(); }
    void OnDestroy() override { _respawn.Reset(); }

private:
    Engine::Subscription _respawn;
};

}  // namespace Tolvarin::Game::Enemies
