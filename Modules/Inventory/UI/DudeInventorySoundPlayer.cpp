/*
 * Plays interface sounds for the clicks and errors of one player's inventory. Start copies the
 * inventory type and player from a display on the same object, and OnCvnEvent ignores events that
 * do not match both.
 */
#include "Modules/Inventory/UI/DudeInventorySoundPlayer.h"

#include "Engine/Core/GameObject.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::CvnInventoryEventType;
using Game::UI::UISound;
using Game::UI::UISoundKind;

void DudeInventorySoundPlayer::Start() {
    // Without a display here, the type and player already set in the fields stay in force.
    if (auto* display = GetComponent<Corvane::Stockroom::InventoryDisplay>()) {
        _targetInventoryType = display->TargetInventoryType;
        _targetPlayerID = display->PlayerID;
    }
}

void DudeInventorySoundPlayer::OnEnable() { Corvane::Tools::CvnEventManager::AddListener<Corvane::Stockroom::CvnInventoryEvent>(this); }

// Undoes OnEnable, so a disabled player gets no events and makes no sound.
void DudeInventorySoundPlayer::OnDisable() {
    Corvane::Tools::CvnEventManager::RemoveListener<Corvane::Stockroom::CvnInventoryEvent>(this);
}

void DudeInventorySoundPlayer::OnCvnEvent(Corvane::Stockroom::CvnInventoryEvent e) {
    if (e.TargetInventoryType != _targetInventoryType || e.PlayerID != _targetPlayerID) return;
    if (e.InventoryEventType == CvnInventoryEventType::Click) UISound::Play(UISoundKind::ButtonSelect);
    else if (e.InventoryEventType == CvnInventoryEventType::Error) UISound::Play(UISoundKind::ClickError);
}

}  // namespace Tolvarin::DudeInventory
