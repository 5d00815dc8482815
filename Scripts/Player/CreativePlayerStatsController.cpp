#include "Scripts/Player/CreativePlayerStatsController.h"

#include <cmath>

#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Tolvarin::Player {

bool CreativePlayerStatsController::AnswerOutsideNearEdge(const glm::vec3& position, glm::vec3& point) {
    const auto* settings = WorldSettings();
    if (!settings || settings->RespawnBounds().Contains(position)) return true;
    const auto& bounds = settings->RespawnBounds();
    point = glm::clamp(position, bounds.min(), bounds.max());
    return false;
}

int CreativePlayerStatsController::GetDigDamage(Core::Worlds::IHittableItem* item) {
    if (_isFastDig && item) return static_cast<int>(std::ceil(static_cast<float>(item->TotalHealth()) * 0.5f));
    return PlayerStatsController::GetDigDamage(item);
}

bool CreativePlayerStatsController::ShouldRespawn(const glm::vec3& position, glm::vec3& point) {
    return !IsInBounds(position, point);
}

}  // namespace Tolvarin::Player
