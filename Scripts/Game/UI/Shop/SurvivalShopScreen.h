// The survival shop screen (the shop key): the shop view, the balance, the coin
// popup that earns coins by a rewarded ad, and the toast for refusals. A buy
// refused for lack of coins opens the coin popup.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine { class Button; }
namespace Tolvarin::Game::UI {
class CoinShopPopup;
class ShopBuyResultStatusUI;
}  // namespace Tolvarin::Game::UI

namespace Tolvarin::Game::Shop {

class GameShopUI;
class ShopSystem;

// The key popup of the item packs: shown, hidden, and asking for a key ad.
class IKeyShopPopup {
public:
    virtual ~IKeyShopPopup() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Engine::Event<>& OnKeyAdRequestEvent() = 0;
};

class SurvivalShopScreen : public Engine::Component {
public:
    GameShopUI* _shopUI = nullptr;
    Engine::Button* _openCoinPopupBtn = nullptr;
    UI::CoinShopPopup* _coinShopPopup = nullptr;
    Engine::Button* _openKeyPopupBtn = nullptr;  // with the key popup, once the packs have one
    IKeyShopPopup* _keyShopPopup = nullptr;
    UI::ShopBuyResultStatusUI* _shopResultStatusUi = nullptr;
    Engine::LocalizedString _noInternetFailMessage{"Shop", "shop.nointernet"};

    void Init(ShopSystem* shopSystem);
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void OnDestroy() override;

private:
    void HandleCoinAdRequest();
    void HandleKeyAdRequest();
    void HandleBuyFailNoCoins(const std::string& message);

    ShopSystem* _shopSystem = nullptr;
    int _coinButtonListener = -1, _keyButtonListener = -1;
    Engine::Subscription _coinAdRequest, _keyAdRequest, _noCoins;
};

// The creative item shop beside the inventory: the shop view alone.
class CreativeItemsShopScreen : public Engine::Component {
public:
    GameShopUI* _shopUI = nullptr;

    void Init(ShopSystem* shopSystem);
    void Show();
    void Hide();
};

}  // namespace Tolvarin::Game::Shop
