/*
 * Hands the boost system's boosts to the list, and a picked day period back to the boost system.
 * Show and Hide switch only _boostShopPanel, while the picker subscription follows the enabling of
 * the component itself.
 */
#include "Scripts/Game/UI/Shop/CreativeBoostScreen.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"
#include "Scripts/Game/UI/Shop/BoostListUI.h"

namespace Tolvarin::Game::Shop {

void CreativeBoostScreen::Init(Creative::CreativeBoostSystem* boostSystem, ShopSystem* /*shopSystem*/) {
    _boostSystem = boostSystem;
    // Without a boost system the list is still initialised, with no boosts, so it forgets the rows
    // of an earlier Init.
    _boosts = boostSystem ? boostSystem->Boosts() : std::vector<IShopBoost*>{};
    if (_boostListUi) _boostListUi->Init(_boosts);
}

void CreativeBoostScreen::Show() {
    if (_boostShopPanel) _boostShopPanel->SetActive(true);
}

void CreativeBoostScreen::Hide() {
    if (_boostShopPanel) _boostShopPanel->SetActive(false);
}

bool CreativeBoostScreen::IsOpen() const { return _boostShopPanel && _boostShopPanel->activeInHierarchy(); }

void CreativeBoostScreen::OnEnable() {
    if (_dayPeriodSelected) _dayPeriod = _dayPeriodSelected->Subscribe([this](int period) { HandleDayPeriodSelected(period); });
}

void CreativeBoostScreen::HandleDayPeriodSelected(int dayPeriod) {
    Hide();
    if (_boostSystem) _boostSystem->ChangeDayPeriod(dayPeriod);
}

}  // namespace Tolvarin::Game::Shop
