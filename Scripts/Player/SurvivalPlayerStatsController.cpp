#include "Scripts/Player/SurvivalPlayerStatsController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"

namespace Tolvarin::Player {

using Core::Players::Stats::HealthStat;

float SurvivalPlayerStatsController::StartHealth() {
    const auto& data = StatsData();
    float stored = Engine::PlayerPrefs::GetFloat(HealthStat::PreferenceKey, data.DefaultHP);
    // A health of 0 stored at death would load an unhurtable player (damage at 0 is
    // ignored), so a dead or damaged value starts at the respawn minimum.
    if (!std::isfinite(stored) || stored <= 0.0f) {
        Engine::Log::Warning("Stored health was not a living value; starting at the respawn minimum");
        return data.MinRespawnHealth;
    }
    return std::min(stored, data.MaxHP);
}

void SurvivalPlayerStatsController::PlayHitEffect() {
    auto* hub = Game::GameHub::One();
    if (!hub) return;
    hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::TakeDamage);
    hub->ScreenEffect().PlayPlayerStatEffect(StatsData().BloodEffectSettings);
}

void SurvivalPlayerStatsController::ReduceHealth(float damage) {
    if (Health().Value() <= 0.0f) return;
    PlayHitEffect();
    Health().ReduceValue(damage);
}

void SurvivalPlayerStatsController::ApplyFallDamage(float fallTime) {
    // No fall hurts a dead player: it would raise a second death.
    if (fallTime <= StatsData().MinFallTimeToDamage || Health().Value() <= 0.0f) return;
    PlayHitEffect();
    Health().ApplyFallDamage(fallTime);
}

bool SurvivalPlayerStatsController::AnswerOutsideNearEdge(const glm::vec3& position, glm::vec3& /*point*/) {
    return IsInRespawnBounds(position);
}

bool SurvivalPlayerStatsController::ShouldRespawn(const glm::vec3& position, glm::vec3& point) {
    if (!IsInBounds(position, point)) {
        point = glm::vec3(0.0f);
        return true;
    }
    point = glm::vec3(0.0f);
    return Stamina().IsEmpty();
}

}  // namespace Tolvarin::Player
