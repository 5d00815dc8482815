// Creative stats rules: nothing hurts, health starts full, the dig boost breaks
// anything in two hits, and leaving the respawn bounds puts the player back at
// their nearest point.
#pragma once

#include "Scripts/Player/PlayerStatsController.h"

namespace Tolvarin::Player {

class CreativePlayerStatsController : public PlayerStatsController {
public:
    void SetFastDig(bool isFastDig) override { _isFastDig = isFastDig; }
    bool isFastDig() const { return _isFastDig; }
    void ReduceHealth(float /*damage*/) override {}
    void ApplyFallDamage(float /*fallTime*/) override {}
    bool ShouldRespawn(const glm::vec3& position, glm::vec3& point) override;
    // With the dig boost: half the occupant's health, rounded up.
    int GetDigDamage(Core::Worlds::IHittableItem* item) override;
    // Whatever is held, creative attacks hit with the bare-hand default.
    float GetAttackDamage() override { return static_cast<float>(StatsData().DefaultAttackDamage); }

protected:
    float StartHealth() override { return StatsData().MaxHP; }
    bool AnswerOutsideNearEdge(const glm::vec3& position, glm::vec3& point) override;

private:
    bool _isFastDig = false;
};

}  // namespace Tolvarin::Player
