/*
 * Joins the shop view with the popups and the toast around it for survival, and wraps the same
 * view without them for creative. In survival, Init wires up what lasts until OnDestroy: the popup
 * buttons and the ad requests. The no-coins subscription lasts only from Show to Hide. Ad requests
 * go to the shop system, and their outcome decides whether the popup closes or the toast reports a
 * failure.
 */
#include "Scripts/Game/UI/Shop/SurvivalShopScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/Shop/CoinShopPopup.h"
#include "Scripts/Game/UI/Shop/GameShopUI.h"
#include "Scripts/Game/UI/Shop/ShopBuyResultStatusUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::Shop {

// Meant to run once per screen: each id field holds a single listener, the one OnDestroy removes.
// A button without its popup gets no listener, so the lambdas can use the popup unchecked.
void SurvivalShopScreen::Init(ShopSystem* shopSystem) {
    _shopSystem = shopSystem;
    if (_shopUI) _shopUI->Init(shopSystem);
    if (_openCoinPopupBtn && _coinShopPopup)
        _coinButtonListener = _openCoinPopupBtn->onClick.AddListener([this] {
            UI::UISound::Play(UI::UISoundKind::ButtonClick);
            _coinShopPopup->Show();
        });
    if (_openKeyPopupBtn && _keyShopPopup)
        _keyButtonListener = _openKeyPopupBtn->onClick.AddListener([this] {
            UI::UISound::Play(UI::UISoundKind::ButtonClick);
            _keyShopPopup->Show();
        });
    if (_coinShopPopup) _coinAdRequest = _coinShopPopup->OnCoinAdRequestEvent.Subscribe([this] { HandleCoinAdRequest(); });
    if (_keyShopPopup) _keyAdRequest = _keyShopPopup->OnKeyAdRequestEvent().Subscribe([this] { HandleKeyAdRequest(); });
}

void SurvivalShopScreen::OnDestroy() {
    // The lambdas capture this, so they must not stay on the buttons after the screen is gone.
    if (_openCoinPopupBtn && _coinButtonListener >= 0) _openCoinPopupBtn->onClick.RemoveListener(_coinButtonListener);
    if (_openKeyPopupBtn && _keyButtonListener >= 0) _openKeyPopupBtn->onClick.RemoveListener(_keyButtonListener);
    _coinAdRequest.Reset();
    _keyAdRequest.Reset();
    _noCoins.Reset();
}

void SurvivalShopScreen::Show() {
    gameObject()->SetActive(true);
    if (!_shopUI) return;
    _shopUI->Show();
    _noCoins = _shopUI->OnBuyFailNoCoinsEvent.Subscribe([this](const std::string& m) { HandleBuyFailNoCoins(m); });
}

void SurvivalShopScreen::Hide() {
    _noCoins.Reset();
    if (_shopUI) _shopUI->Hide();
    if (_shopResultStatusUi) _shopResultStatusUi->Hide();
    // Both popups are closed explicitly, so one left open isn't still there at the next Show.
    if (_coinShopPopup) _coinShopPopup->Hide();
    if (_keyShopPopup) _keyShopPopup->Hide();
    gameObject()->SetActive(false);
}

// The view must be active too; without a view the screen never counts as shown.
bool SurvivalShopScreen::IsShown() const { return gameObject()->activeInHierarchy() && _shopUI && _shopUI->IsShown(); }

// On success the popup closes; on failure it stays open under the message, so the player can ask
// again.
void SurvivalShopScreen::HandleCoinAdRequest() {
    if (_shopSystem && _shopSystem->TryEarnCoins()) {
        if (_coinShopPopup) _coinShopPopup->Hide();
    } else if (_shopResultStatusUi) {
        _shopResultStatusUi->ShowMessage(false, _noInternetFailMessage.GetLocalizedString());
    }
}

void SurvivalShopScreen::HandleKeyAdRequest() {
    if (_shopSystem && _shopSystem->TryEarnKeys()) {
        if (_keyShopPopup) _keyShopPopup->Hide();
    } else if (_shopResultStatusUi) {
        _shopResultStatusUi->ShowMessage(false, _noInternetFailMessage.GetLocalizedString());
    }
}

// The view shows no toast of its own for this failure, so the message is shown here, along with
// the popup where coins can be earned.
void SurvivalShopScreen::HandleBuyFailNoCoins(const std::string& message) {
    if (_coinShopPopup) _coinShopPopup->Show();
    if (_shopResultStatusUi) _shopResultStatusUi->ShowMessage(false, message);
}

// The creative screen only forwards to its view; it doesn't subscribe to the no-coins event.
void CreativeItemsShopScreen::Init(ShopSystem* shopSystem) {
    if (_shopUI) _shopUI->Init(shopSystem);
}

// The screen's own object holds the panel around the view, so it comes and goes with it.
void CreativeItemsShopScreen::Show() {
    gameObject()->SetActive(true);
    if (_shopUI) _shopUI->Show();
}

void CreativeItemsShopScreen::Hide() {
    // The view is hidden by its own Hide because that is where it drops its tile and button
    // subscriptions; switching off this object alone wouldn't do it.
    if (_shopUI) _shopUI->Hide();
    gameObject()->SetActive(false);
}

}  // namespace Tolvarin::Game::Shop
