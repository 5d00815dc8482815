// Survival stats rules: health is kept between runs, damage and long falls hurt,
// and leaving the respawn bounds or running out of stamina respawns the player.
#pragma once

#include "Scripts/Player/PlayerStatsController.h"

namespace Tolvarin::Player {

class SurvivalPlayerStatsController : public PlayerStatsController {
public:
    void SetFastDig(bool /*isFastDig*/) override {}
    void ReduceHealth(float damage) override;
    void ApplyFallDamage(float fallTime) override;
    bool ShouldRespawn(const glm::vec3& position, glm::vec3& point) override;

protected:
    float StartHealth() override;
    bool AnswerOutsideNearEdge(const glm::vec3& position, glm::vec3& point) override;

private:
    void PlayHitEffect();
};

}  // namespace Tolvarin::Player
