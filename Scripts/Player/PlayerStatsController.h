// What the survival and creative stats rules share: the two stats created on first
// use, bonuses, respawn values, and the respawn and near-edge bounds of the mode's
// world settings.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"

namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }
namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Player {

class InventorySystem;

class PlayerStatsController : public Engine::Component, public Core::Players::IPlayerStatsController {
public:
    // Editor-set; without them the shipped stats asset and the hub's world settings are used.
    void SetStatsData(const Core::Players::Stats::PlayerStatsData* data) { _statsData = data; }
    void SetWorldSettings(const Core::Worlds::Data::WorldSettingsData* settings) { _worldSettings = settings; }
    // Editor-set; without it the inventories on the same object are used.
    void SetInventory(InventorySystem* inventory) { _inventory = inventory; }

    Core::Players::Stats::HealthStat& Health() override;
    Core::Players::Stats::StaminaStat& Stamina() override;
    void ApplyBonus(const Core::Players::Stats::PlayerStatBonusModel& bonus) override;
    void SetRespawnValue() override;
    bool IsInRespawnBounds(const glm::vec3& position) override;
    // The selected quick-bar item's damage to the occupant, or the bare-hand default.
    int GetDigDamage(Core::Worlds::IHittableItem* item) override;
    // The selected quick-bar item's attack damage, or the bare-hand default.
    float GetAttackDamage() override;

protected:
    const Core::Players::Stats::PlayerStatsData& StatsData();
    virtual float StartHealth() = 0;
    // Inside the near-edge bounds: true. Outside: raises the near-edge notice once per exit,
    // then the mode's answer; point is where to put the player back, or zero.
    bool IsInBounds(glm::vec3 position, glm::vec3& point);
    virtual bool AnswerOutsideNearEdge(const glm::vec3& position, glm::vec3& point) = 0;
    const Core::Worlds::Data::WorldSettingsData* WorldSettings() const;
    // The selected quick-bar item's definition, null for an empty hand.
    const Core::Items::ItemData* SelectedItem();

private:
    const Core::Players::Stats::PlayerStatsData* _statsData = nullptr;
    const Core::Worlds::Data::WorldSettingsData* _worldSettings = nullptr;
    InventorySystem* _inventory = nullptr;
    std::unique_ptr<Core::Players::Stats::HealthStat> _health;
    std::unique_ptr<Core::Players::Stats::StaminaStat> _stamina;
    bool _wasInBounds = true;
};

}  // namespace Tolvarin::Player
