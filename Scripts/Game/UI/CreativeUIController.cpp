/*
 * Hands the game's player, shop and crafting systems to the creative screens, then ties game
 * events to opening them and the close signal to hiding them. An opening handler plays the click,
 * shows its screens and calls EnterUI last. Every screen pointer is optional: a missing one drops
 * its Init, its route or its closer.
 */
#include "Scripts/Game/UI/CreativeUIController.h"

#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/Crafting/CraftUI.h"
#include "Scripts/Game/UI/GameplayScreen.h"
#include "Scripts/Game/UI/Chests/ChestScreen.h"
#include "Scripts/Game/UI/Chests/SpecialChestOpenPopup.h"
#include "Scripts/Game/UI/PopupScreens.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/Menus/PauseScreen.h"
#include "Scripts/Game/UI/Player/PlayerStatsUI.h"
#include "Scripts/Game/UI/Shop/BoostIndicationScreen.h"
#include "Scripts/Game/UI/Shop/CreativeBoostScreen.h"
#include "Scripts/Game/UI/Shop/SurvivalShopScreen.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void CreativeUIController::InitComponents() {
    // Without a game the player, shop and crafting system go in as null, but the screens still get
    // their Init. The pause screen is skipped then, because it takes the game by reference.
    Core::Players::IDudePlayer* player = _game ? _game->Dude() : nullptr;
    if (_gameplayScreen) _gameplayScreen->Init(player);
    if (_chestScreen) _chestScreen->Init(player);
    Shop::ShopSystem* shop = _game ? _game->ShopSystem() : nullptr;
    if (_shopScreen) _shopScreen->Init(shop);
    if (_pauseScreen && _game) _pauseScreen->Init(*_game);
    if (_playerStatsUi) _playerStatsUi->Init(player);
    if (_craftScreen) _craftScreen->Init(_game ? _game->CraftSystem() : nullptr);
    // Reading the boosts switches flight and fast digging on for the scene.
    if (_creativeBoostScreen) _creativeBoostScreen->Init(_boostSystem, shop);
    if (_boostIndicationScreen) _boostIndicationScreen->Init(_boostSystem);
}

void CreativeUIController::EnterUI() {
    // Does nothing when there is no game state system, so the screens can still be shown without
    // one.
    if (GameStateSystem* state = State()) state->OpenUI();
}

void CreativeUIController::SubscribeToEvents() {
    using Core::GameEvents::Empty;
    // Only the inventory is required for this route; the crafting and shop screens are checked on
    // each event, so either may be absent.
    if (_events && _inventoryScreen)
        Route("OpenInventoryEvent", _events->OpenInventoryEvent, [this](const Empty&) {
            UISound::Play(UISoundKind::ButtonClick);
            _inventoryScreen->Show();
            if (_craftScreen) _craftScreen->ShowDefault();
            if (_shopScreen) _shopScreen->Show();
            EnterUI();
        });
    // The shop event opens the boosts here, while the item shop appears with the inventory above.
    if (_events && _creativeBoostScreen)
        Route("OpenShopEvent", _events->OpenShopEvent, [this](const Empty&) {
            UISound::Play(UISoundKind::ButtonClick);
            _creativeBoostScreen->Show();
            EnterUI();
        });
    // The handler uses both screens unchecked, so the route exists only when both are set at
    // subscription and they must stay set afterwards.
    if (_events && _inventoryScreen && _craftScreen)
        Route("OpenCraftStationEvent", _events->OpenCraftStationEvent, [this](const int& stationId) {
            UISound::Play(UISoundKind::ButtonClick);
            _inventoryScreen->Show();
            _craftScreen->Show(stationId);
            EnterUI();
        });
    if (_events && _inventoryScreen && _chestScreen)
        Route("OpenChestEvent", _events->OpenChestEvent, [this](Core::Things::ChestModel* chest) {
            UISound::Play(UISoundKind::ButtonClick);
            _inventoryScreen->Show();
            _chestScreen->Show(chest);
            EnterUI();
        });
    // A claimed pack: everything closes (the game state stays), then the chest opens.
    if (_events && _popupScreen && _popupScreen->_specialChestOpenPopup)
        Route("SpecialChestUnlockEvent", _events->SpecialChestUnlockEvent, [this](Core::Things::ChestModel* chest) {
            // Closing comes first so that the popup appears over a cleared UI.
            OnCloseUI();
            _popupScreen->_specialChestOpenPopup->Show(chest);
        });
    // Quests, travel, day periods and island characters have no rows in creative.
    ListenToCloseUI();
    // Each closer hides one screen and reads its pointer when it runs. A screen opened by a route
    // above needs a closer here, or it would stay up after the UI closes; the chest popup has none
    // in this table.
    if (_inventoryScreen) CloseWith("ManagementScreen", [this] { _inventoryScreen->Hide(); });
    if (_craftScreen) CloseWith("CraftUI", [this] { _craftScreen->Hide(); });
    if (_chestScreen) CloseWith("ChestScreen", [this] { _chestScreen->Hide(); });
    if (_shopScreen) CloseWith("GameShopUI", [this] { _shopScreen->Hide(); });
    if (_creativeBoostScreen) CloseWith("CreativeBoostScreen", [this] { _creativeBoostScreen->Hide(); });
}

}  // namespace Tolvarin::Game::UI
