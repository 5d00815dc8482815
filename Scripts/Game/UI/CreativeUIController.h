// The creative scene's UI controller: the same wiring as survival, with the creative
// table (the inventory beside the item shop, the shop key opening the boosts, chests
// and stations); it clicks and shows first and enters the UI state last.
#pragma once

#include "Scripts/Game/UI/UIControllerBase.h"

namespace Tolvarin::Game::UI {

class ChestScreen;
class CreativePopupScreen;
class GameplayScreen;
class ManagementScreen;
class PauseScreen;
namespace Player { class PlayerStatsUI; }
namespace Crafting { class CraftUI; }
}  // namespace Tolvarin::Game::UI
namespace Tolvarin::Game::Shop {
class BoostIndicationScreen;
class CreativeBoostScreen;
class CreativeItemsShopScreen;
namespace Creative { class CreativeBoostSystem; }
}  // namespace Tolvarin::Game::Shop
namespace Tolvarin::Game::UI {

class CreativeUIController : public UIControllerBase {
public:
    GameplayScreen* _gameplayScreen = nullptr;
    ManagementScreen* _inventoryScreen = nullptr;
    ChestScreen* _chestScreen = nullptr;
    // The crafting, pause, item-shop, boost and boost-indication screens join
    // here, each with its row below, as they are built.
    Player::PlayerStatsUI* _playerStatsUi = nullptr;
    // Beside the inventory: the hands' station, or the station a thing opens.
    Crafting::CraftUI* _craftScreen = nullptr;
    PauseScreen* _pauseScreen = nullptr;
    CreativePopupScreen* _popupScreen = nullptr;
    Shop::CreativeItemsShopScreen* _shopScreen = nullptr;
    Shop::CreativeBoostScreen* _creativeBoostScreen = nullptr;
    Shop::BoostIndicationScreen* _boostIndicationScreen = nullptr;
    // The scene's boosts (the creative mode controller's).
    Shop::Creative::CreativeBoostSystem* _boostSystem = nullptr;

protected:
    void InitComponents() override;
    void SubscribeToEvents() override;

private:
    void EnterUI();
};

}  // namespace Tolvarin::Game::UI
