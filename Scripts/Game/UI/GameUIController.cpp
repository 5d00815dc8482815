/*
 * Connects game events to screens in two steps. InitComponents hands the player and the mode's
 * systems to the screens that are present, and SubscribeToEvents then builds a table of opening
 * rows and a matching list of hide actions. Each opening row calls OpenScreen before it shows
 * anything. Screens are optional pointers, tested while the table is built, so an absent screen
 * simply has no row. The gameplay, pause and stats screens are only initialised here and have no
 * row.
 */
#include "Scripts/Game/UI/GameUIController.h"

#include <utility>

#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/Crafting/CraftUI.h"
#include "Scripts/Core/Quests/QuestTargets.h"
#include "Scripts/Game/UI/DayPeriodScreen.h"
#include "Scripts/Game/UI/GameplayScreen.h"
#include "Scripts/Core/Things/Chests/ChestModel.h"
#include "Scripts/Game/UI/Chests/ChestScreen.h"
#include "Scripts/Game/UI/Chests/SpecialChestOpenPopup.h"
#include "Scripts/Game/UI/NpcScreen.h"
#include "Scripts/Game/UI/Quests/QuestListScreen.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/Menus/PauseScreen.h"
#include "Scripts/Game/UI/Player/PlayerStatsUI.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"
#include "Scripts/Game/UI/Travel/TravelUI.h"
#include "Scripts/Game/UI/Shop/SurvivalShopScreen.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void GameUIController::InitComponents() {
    // Without a game the player is null and is still passed on, so these Init methods must accept
    // null. The pause screen takes the game by reference and is therefore skipped instead.
    Core::Players::IDudePlayer* player = _game ? _game->Dude() : nullptr;
    if (_gameplayScreen) _gameplayScreen->Init(player);
    if (_chestScreen) _chestScreen->Init(player);
    if (_pauseScreen && _game) _pauseScreen->Init(*_game);
    if (_playerStatsUi) _playerStatsUi->Init(player);
    // Only the survival controller offers UpgradeSystem. In another mode, or with no game, the
    // cast gives null and the travel screen is left uninitialised.
    if (auto* survival = dynamic_cast<Modes::SurvivalGameController*>(_game); survival && _travelUi)
        _travelUi->Init(survival->UpgradeSystem());
    if (_craftScreen) _craftScreen->Init(_game ? _game->CraftSystem() : nullptr);
    if (_shopScreen) _shopScreen->Init(_game ? _game->ShopSystem() : nullptr);
    if (_dayPeriodScreen) _dayPeriodScreen->Init(player);
}

void GameUIController::OpenScreen() {
    // The sound plays even when there is no state system to switch.
    if (GameStateSystem* state = State()) state->OpenUI();
    UISound::Play(UISoundKind::ButtonClick);
}

void GameUIController::SubscribeToEvents() {
    // Comes before the events check, so closing is listened for even when there are no channels to
    // open from.
    ListenToCloseUI();
    if (!_events) return;
    using Core::GameEvents::Empty;
    // Channel -> reaction. The inventory opens with the hands' station beside it.
    if (_inventoryScreen)
        Route("OpenInventoryEvent", _events->OpenInventoryEvent, [this](const Empty&) {
            OpenScreen();
            _inventoryScreen->Show();
            // The craft screen is optional in this row and so is tested when the event arrives;
            // the inventory was tested when the row was added.
            if (_craftScreen) _craftScreen->ShowDefault();
        });
    // Needs both screens, because the handler uses both pointers without testing them again.
    if (_inventoryScreen && _craftScreen)
        Route("OpenCraftStationEvent", _events->OpenCraftStationEvent, [this](const int& stationId) {
            OpenScreen();
            _inventoryScreen->Show();
            _craftScreen->Show(stationId);
        });
    if (_inventoryScreen && _chestScreen)
        Route("OpenChestEvent", _events->OpenChestEvent, [this](Core::Things::ChestModel* chest) {
            OpenScreen();
            _inventoryScreen->Show();
            _chestScreen->Show(chest);
            // The exchange reads PlayOpening and clears it in one step, so the opening plays once
            // and not at the next visit to the chest. It comes last in the condition: without a
            // popup the flag stays set.
            if (chest && _specialChestOpenPopup && std::exchange(chest->PlayOpening, false)) _specialChestOpenPopup->Show(chest);
        });
    // Only the unlock popup is asked for here; the inventory is not opened beside it as it is for
    // an ordinary chest.
    if (_chestScreen)
        Route("SpecialChestUnlockEvent", _events->SpecialChestUnlockEvent, [this](Core::Things::ChestModel* chest) {
            OpenScreen();
            _chestScreen->ShowUnlockPopup(chest);
        });
    if (_shopScreen)
        Route("OpenShopEvent", _events->OpenShopEvent, [this](const Empty&) {
            OpenScreen();
            _shopScreen->Show();
        });
    if (_travelUi)
        Route("OpenTravelMapEvent", _events->OpenTravelMapEvent, [this](Core::Things::IUpgradable* boat) {
            OpenScreen();
            _travelUi->Show(boat);
        });
    if (_questListScreen) {
        Route("OpenQuestListEvent", _events->OpenQuestListEvent, [this](const Empty&) {
            OpenScreen();
            _questListScreen->Show();
        });
        Route("OpenQuestViewEvent", _events->OpenQuestViewEvent, [this](const int& questId) {
            OpenScreen();
            // The id is set before Show, so the list already knows which quest is selected when it
            // appears.
            _questListScreen->_selectedQuestId = questId;
            _questListScreen->Show();
        });
    }
    if (_dayPeriodScreen)
        Route("OpenDayPeriodScreenEvent", _events->OpenDayPeriodScreenEvent, [this](const Empty&) {
            OpenScreen();
            _dayPeriodScreen->Show();
        });
    if (_npcScreen)
        Route("NpcTalkEvent", _events->NpcTalkEvent, [this](const Core::Characters::CharacterData* const& npc) {
            OpenScreen();
            _npcScreen->Show(Core::Quests::Targets::AsAsset(npc));
        });
    // Close list, in order.
    if (_inventoryScreen) CloseWith("ManagementScreen", [this] { _inventoryScreen->Hide(); });
    // Hide actions are tied to screens, not to the channel that opened them, so a chest and the
    // inventory beside it each have their own entry. A new screen needs an entry here as well as a
    // row above.
    if (_chestScreen) CloseWith("ChestScreen", [this] { _chestScreen->Hide(); });
    if (_shopScreen) CloseWith("SurvivalShopScreen", [this] { _shopScreen->Hide(); });
    if (_craftScreen) CloseWith("CraftUI", [this] { _craftScreen->Hide(); });
    if (_questListScreen) CloseWith("QuestListScreen", [this] { _questListScreen->Hide(); });
    if (_dayPeriodScreen) CloseWith("DayPeriodScreen", [this] { _dayPeriodScreen->Hide(); });
    if (_travelUi) CloseWith("TravelUI", [this] { _travelUi->Hide(); });
    if (_npcScreen) CloseWith("NpcScreen", [this] { _npcScreen->Hide(); });
}

}  // namespace Tolvarin::Game::UI
