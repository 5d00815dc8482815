// The survival and tutorial scenes' UI controller: it hands the screens the player
// and the mode's systems once the scene is wired, and opens screens by the event
// channels (inventory, shop, quests, crafting, chests, travel, day period, island
// characters), every one a row of its table.
#pragma once

#include "Scripts/Game/UI/UIControllerBase.h"

namespace Tolvarin::Game::UI {

class ChestScreen;
class DayPeriodScreen;
class GameplayScreen;
class SpecialChestOpenPopup;
class ManagementScreen;
class TravelUI;
class NpcScreen;
class QuestListScreen;
class PauseScreen;
namespace Player { class PlayerStatsUI; }
namespace Crafting { class CraftUI; }
}  // namespace Tolvarin::Game::UI
namespace Tolvarin::Game::Shop { class SurvivalShopScreen; }
namespace Tolvarin::Game::UI {

class GameUIController : public UIControllerBase {
public:
    GameplayScreen* _gameplayScreen = nullptr;
    ManagementScreen* _inventoryScreen = nullptr;
    ChestScreen* _chestScreen = nullptr;
    // Plays when keys have just unlocked a special chest.
    SpecialChestOpenPopup* _specialChestOpenPopup = nullptr;
    // The crafting, travel, pause, shop, quest-list, day-period and character
    // screens join here, each with its row below, as they are built.
    Player::PlayerStatsUI* _playerStatsUi = nullptr;
    TravelUI* _travelUi = nullptr;
    // Beside the inventory: the hands' station, or the station a thing opens.
    Crafting::CraftUI* _craftScreen = nullptr;
    Shop::SurvivalShopScreen* _shopScreen = nullptr;
    QuestListScreen* _questListScreen = nullptr;
    DayPeriodScreen* _dayPeriodScreen = nullptr;
    NpcScreen* _npcScreen = nullptr;
    PauseScreen* _pauseScreen = nullptr;

protected:
    void InitComponents() override;
    void SubscribeToEvents() override;

private:
    // Open in the table: the UI state first, then one click.
    void OpenScreen();
};

}  // namespace Tolvarin::Game::UI
