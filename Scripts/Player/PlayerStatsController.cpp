/*
 * Builds the health and stamina stats on first use and answers the damage, bonus and bounds
 * questions that the survival and creative rules have in common. Settings come from a pointer set
 * beforehand, otherwise from the asset database or the hub. Both stats are constructed from
 * StatsData(), so a stats asset set after a stat was first used does not rebuild that stat. The
 * derived class supplies the starting health and the verdict for positions beyond the near edge.
 */
#include "Scripts/Player/PlayerStatsController.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/Stats/PlayerStatBonusModel.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"

namespace Tolvarin::Player {

using Core::Players::Stats::PlayerStatType;

// The result is kept in _statsData, so the load is tried once and even the fallback stays until
// SetStatsData replaces it.
const Core::Players::Stats::PlayerStatsData& PlayerStatsController::StatsData() {
    if (!_statsData) {
        if (auto* assets = Engine::AssetDatabase::Current()) {
            _statsData = assets->Load<Core::Players::Stats::PlayerStatsData>(Core::Players::Stats::PlayerStatsData::AssetPath);
        }
        if (!_statsData) {
            // The defaults keep the player playable when the asset is missing or bad.
            static const Core::Players::Stats::PlayerStatsData fallback;
            _statsData = &fallback;
        }
    }
    return *_statsData;
}

// The hub's settings are looked up on each call and not kept; callers must expect null when there
// is no hub.
const Core::Worlds::Data::WorldSettingsData* PlayerStatsController::WorldSettings() const {
    if (_worldSettings) return _worldSettings;
    auto* hub = Game::GameHub::One();
    return hub ? hub->WorldSettings() : nullptr;
}

// StartHealth() is virtual, so the stat is created here and not in the constructor. An override
// must not call Health(), because _health is still null at that point and the calls would recurse.
Core::Players::Stats::HealthStat& PlayerStatsController::Health() {
    if (!_health) _health = std::make_unique<Core::Players::Stats::HealthStat>(StatsData(), StartHealth());
    return *_health;
}

Core::Players::Stats::StaminaStat& PlayerStatsController::Stamina() {
    if (!_stamina) _stamina = std::make_unique<Core::Players::Stats::StaminaStat>(StatsData());
    return *_stamina;
}

// The component lookup repeats until an inventory is found.
const Core::Items::ItemData* PlayerStatsController::SelectedItem() {
    if (!_inventory) _inventory = GetComponent<InventorySystem>();
    Corvane::Stockroom::InventoryItem selected;
    return _inventory && _inventory->TryGetSelectedItem(selected) ? selected.Data : nullptr;
}

// A null occupant is passed to the held item as id -1.
int PlayerStatsController::GetDigDamage(Core::Worlds::IHittableItem* item) {
    const Core::Items::ItemData* held = SelectedItem();
    if (!held) return StatsData().DefaultDigDamage;
    return held->GetDigDamageToItem(item ? item->ItemId() : -1);
}

float PlayerStatsController::GetAttackDamage() {
    const Core::Items::ItemData* held = SelectedItem();
    return static_cast<float>(held ? held->AttackDamage : StatsData().DefaultAttackDamage);
}

// The value is applied even without a hub; only the screen effect is skipped. Other stat types
// change nothing.
void PlayerStatsController::ApplyBonus(const Core::Players::Stats::PlayerStatBonusModel& bonus) {
    auto* hub = Game::GameHub::One();
    if (bonus.StatType == PlayerStatType::Health) {
        Health().AddValue(static_cast<float>(bonus.Value));
        if (hub) hub->ScreenEffect().PlayPlayerStatEffect(Health().Setting());
    } else if (bonus.StatType == PlayerStatType::Stamina) {
        Stamina().AddValue(static_cast<float>(bonus.Value));
        if (hub) hub->ScreenEffect().PlayPlayerStatEffect(Stamina().Setting());
    }
}

void PlayerStatsController::SetRespawnValue() {
    Stamina().SetRespawnValue();
    Health().SetRespawnValue();
}

// Without world settings there is no limit, so every position counts as inside.
bool PlayerStatsController::IsInRespawnBounds(const glm::vec3& position) {
    const auto* settings = WorldSettings();
    return !settings || settings->RespawnBounds().Contains(position);
}

// The point is zeroed first, so an AnswerOutsideNearEdge that leaves it alone still yields zero.
bool PlayerStatsController::IsInBounds(glm::vec3 position, glm::vec3& point) {
    point = glm::vec3(0.0f);
    const auto* settings = WorldSettings();
    if (!settings || settings->NearEdgeBounds().Contains(position)) {
        _wasInBounds = true;
        return true;
    }
    // For the positions in, out, out, in, out, the notice goes out at the second and the fifth.
    if (_wasInBounds) {
        auto* events = Game::GameHub::FindEvents();
        if (events && events->PlayerNearEdgeEvent) events->PlayerNearEdgeEvent->Notify(std::string());
    }
    _wasInBounds = false;
    return AnswerOutsideNearEdge(position, point);
}

}  // namespace Tolvarin::Player
