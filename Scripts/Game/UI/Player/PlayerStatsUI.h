// The HUD's health and stamina bars, following the player's two stats.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Players::Stats {
class HealthStat;
class StaminaStat;
}  // namespace Tolvarin::Core::Players::Stats

namespace Tolvarin::Game::UI::Player {

class StaminaBar;

class PlayerStatsUI : public Engine::Component {
public:
    // Either bar may be null; its stat is still followed, but nothing is drawn for it.
    StaminaBar* _healthBar = nullptr;
    StaminaBar* _staminaBar = nullptr;

    // Call it once the player has its stats; with a null player or no stats it changes nothing.
    void Init(Core::Players::IDudePlayer* dude);
    void HandleHealthChangedEvent(float value);
    void HandleStaminaChangedEvent(float value);

protected:
    void OnDestroy() override;

private:
    // Both point into the player's stats, are not owned here, and stay null until Init finds them.
    Core::Players::Stats::HealthStat* _healthStat = nullptr;
    Core::Players::Stats::StaminaStat* _staminaStat = nullptr;
    Engine::Subscription _health, _stamina;
};

}  // namespace Tolvarin::Game::UI::Player
