/*
 * Decides whether a creative player has left the respawn bounds and where to put them back.
 */
#include "Scripts/Player/CreativePlayerStatsController.h"

#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

namespace Tolvarin::Player {

bool CreativePlayerStatsController::AnswerOutsideNearEdge(const glm::vec3& position, glm::vec3& point) {
    const auto* settings = WorldSettings();
    if (!settings || settings->RespawnBounds().Contains(position)) return true;
    const auto& bounds = settings->RespawnBounds();
    // Clamps each axis separately: with x bounds 0 to 10, x = 12 becomes 10. point is written only
    // on this path.
    point = glm::clamp(position, bounds.min(), bounds.max());
    return false;
}

bool CreativePlayerStatsController::ShouldRespawn(const glm::vec3& position, glm::vec3& point) {
    return !IsInBounds(position, point);
}

}  // namespace Tolvarin::Player
