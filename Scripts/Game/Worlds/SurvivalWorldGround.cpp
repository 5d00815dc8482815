/*
 * Moves the ocean under the player at a fixed interval, keeping its own height.
 */
#include "Scripts/Game/Worlds/SurvivalWorldGround.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Game::Worlds {

void SurvivalWorldGround::Awake() { _loadTime = Engine::Time::time(); }

void SurvivalWorldGround::Update() {
    const float now = Engine::Time::time() - _loadTime;  // scaled seconds since the scene loaded
    if (now - _floorUpdateTimer < _floorUpdateWaitSeconds) return;
    // Set before the null check, so a frame without a player or ocean also uses up the wait and
    // the next try comes a full interval later.
    _floorUpdateTimer = now;
    if (!_oceanTransform || !_targetPlayer) return;
    const glm::vec3 player = _targetPlayer->Position();
    const glm::vec3 ocean = _oceanTransform->position();
    _oceanTransform->SetPosition({player.x, ocean.y, player.z});
}

}  // namespace Tolvarin::Game::Worlds
