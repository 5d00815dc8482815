// The mode's rules for the player's stats: health and stamina, the damage the
// player deals, falls, bonuses, and when and where the player respawns.
#pragma once

#include <glm/glm.hpp>

namespace Tolvarin::Core::Worlds { class IHittableItem; }

namespace Tolvarin::Core::Players {

namespace Stats {
class HealthStat;
class StaminaStat;
struct PlayerStatBonusModel;
}  // namespace Stats

class IPlayerStatsController {
public:
    virtual ~IPlayerStatsController() = default;

    virtual Stats::HealthStat& Health() = 0;
    virtual Stats::StaminaStat& Stamina() = 0;
    virtual void SetFastDig(bool isFastDig) = 0;
    virtual int GetDigDamage(Worlds::IHittableItem* item) = 0;
    virtual float GetAttackDamage() = 0;
    virtual void ApplyBonus(const Stats::PlayerStatBonusModel& bonus) = 0;
    virtual void ReduceHealth(float damage) = 0;
    virtual void ApplyFallDamage(float fallTime) = 0;
    // point is the zero vector when the avatar's own respawn position is meant.
    virtual bool ShouldRespawn(const glm::vec3& position, glm::vec3& point) = 0;
    virtual void SetRespawnValue() = 0;
    virtual bool IsInRespawnBounds(const glm::vec3& position) = 0;
};

}  // namespace Tolvarin::Core::Players
