#include "Scripts/Game/UI/GameUIController.h"

#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/GameplayScreen.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/Player/PlayerStatsUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void GameUIController::InitComponents() {
    Core::Players::IDudePlayer* player = _game ? _game->Dude() : nullptr;
    if (_gameplayScreen) _gameplayScreen->Init(player);
    if (_playerStatsUi) _playerStatsUi->Init(player);
}

void GameUIController::OpenScreen() {
    if (GameStateSystem* state = State()) state->OpenUI();
    UISound::Play(UISoundKind::ButtonClick);
}

void GameUIController::SubscribeToEvents() {
    ListenToCloseUI();
    if (!_events) return;
    using Core::GameEvents::Empty;
    // Channel -> reaction. The inventory opens with the crafting panel's default
    // station beside it once crafting exists.
    if (_inventoryScreen)
        Route("OpenInventoryEvent", _events->OpenInventoryEvent, [this](const Empty&) {
            OpenScreen();
            _inventoryScreen->Show();
        });
    // Close list, in order.
    if (_inventoryScreen) CloseWith("ManagementScreen", [this] { _inventoryScreen->Hide(); });
}

}  // namespace Tolvarin::Game::UI
