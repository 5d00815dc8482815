#include "Scripts/Game/UI/CreativeUIController.h"

#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/Crafting/CraftUI.h"
#include "Scripts/Game/UI/GameplayScreen.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/Player/PlayerStatsUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void CreativeUIController::InitComponents() {
    Core::Players::IDudePlayer* player = _game ? _game->Dude() : nullptr;
    if (_gameplayScreen) _gameplayScreen->Init(player);
    if (_playerStatsUi) _playerStatsUi->Init(player);
    if (_craftScreen) _craftScreen->Init(_game ? _game->CraftSystem() : nullptr);
}

void CreativeUIController::EnterUI() {
    if (GameStateSystem* state = State()) state->OpenUI();
}

void CreativeUIController::SubscribeToEvents() {
    using Core::GameEvents::Empty;
    if (_events && _inventoryScreen)
        Route("OpenInventoryEvent", _events->OpenInventoryEvent, [this](const Empty&) {
            UISound::Play(UISoundKind::ButtonClick);
            _inventoryScreen->Show();
            if (_craftScreen) _craftScreen->ShowDefault();
            // The item shop shows beside the inventory once it exists.
            EnterUI();
        });
    if (_events && _inventoryScreen && _craftScreen)
        Route("OpenCraftStationEvent", _events->OpenCraftStationEvent, [this](const int& stationId) {
            UISound::Play(UISoundKind::ButtonClick);
            _inventoryScreen->Show();
            _craftScreen->Show(stationId);
            EnterUI();
        });
    // Quests, travel, day periods and island characters have no rows in creative.
    ListenToCloseUI();
    if (_inventoryScreen) CloseWith("ManagementScreen", [this] { _inventoryScreen->Hide(); });
    if (_craftScreen) CloseWith("CraftUI", [this] { _craftScreen->Hide(); });
}

}  // namespace Tolvarin::Game::UI
