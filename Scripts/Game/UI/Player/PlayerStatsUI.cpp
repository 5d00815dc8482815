/*
 * Ties the player's health and stamina to their HUD bars: Init sets up both from the current
 * stats, and from then on each change event moves the matching fill. The handlers capture this
 * component, so OnDestroy ends the subscriptions.
 */
#include "Scripts/Game/UI/Player/PlayerStatsUI.h"

#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"
#include "Scripts/Game/UI/Player/StaminaBar.h"

namespace Tolvarin::Game::UI::Player {

void PlayerStatsUI::Init(Core::Players::IDudePlayer* dude) {
    auto* stats = dude ? dude->Stats() : nullptr;
    if (!stats) return;
    _healthStat = &stats->Health();
    if (_healthBar) {
        // The total goes first, because it sets the width per point that SetCurrentPoints
        // multiplies by.
        _healthBar->SetTotal(_healthStat->MaxValue());
        _healthBar->SetCurrentPoints(_healthStat->Value());
    }
    _health = _healthStat->OnValueChangedEvent.Subscribe([this](float v) { HandleHealthChangedEvent(v); });
    // The stamina bar's total is the stamina at this moment: full when a world starts.
    _staminaStat = &stats->Stamina();
    if (_staminaBar) {
        // If stamina is 80 here, the bar reads 100.00%, and a later value of 40 reads 50.00%.
        _staminaBar->SetTotal(_staminaStat->Value());
        _staminaBar->SetCurrentPoints(_staminaStat->Value());
    }
    _stamina = _staminaStat->OnValueChangedEvent.Subscribe([this](float v) { HandleStaminaChangedEvent(v); });
}

void PlayerStatsUI::HandleHealthChangedEvent(float value) {
    if (_healthBar) _healthBar->SetCurrentPoints(value);
}

void PlayerStatsUI::HandleStaminaChangedEvent(float value) {
    if (_staminaBar) _staminaBar->SetCurrentPoints(value);
}

void PlayerStatsUI::OnDestroy() {
    _health.Reset();
    _stamina.Reset();
}

}  // namespace Tolvarin::Game::UI::Player
