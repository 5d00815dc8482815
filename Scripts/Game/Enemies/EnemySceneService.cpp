/*
 * Populates a loaded world with enemies and ties their respawn to the world's event, doing neither
 * unless controller, world and model are all present.
 */
#include "Scripts/Game/Enemies/EnemySceneService.h"

#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Enemies/EnemyController.h"

namespace Tolvarin::Game::Enemies {

void EnemySceneService::OnWorldLoaded(const Modes::ModeContext& context) {
    if (!_controller || !context.World || !context.Model) return;
    _controller->Generate(context.World, context.Model->Enemies, context.Model->DudePosition);
    // The callback keeps this bare pointer, so the controller must outlive the subscription.
    EnemyController* controller = _controller;
    _respawn = context.World->OnRespawnEnemies.Subscribe([controller] { controller->Respawn(); });
}

}  // namespace Tolvarin::Game::Enemies
