// The coins and keys the shop spends and earns: the account service as the shop
// uses it (the hub's account, or a stand-in in tests).
#pragma once

#include "Engine/Core/Event.h"

namespace Tolvarin::Game::Shop {

class IShopAccount {
public:
    virtual ~IShopAccount() = default;

    virtual int Coins() const = 0;
    virtual int Keys() const = 0;
    virtual bool HasCoins(int requiredCoins) const = 0;
    // False, and nothing changes, when the coins would go below 0.
    virtual bool TryRemoveCoins(int removeValue) = 0;
    virtual void GiveCoinAdReward() = 0;
    virtual void GiveKeyAdReward() = 0;
    // The signed change that was asked for.
    virtual Engine::Event<int>& OnCoinsValueChanged() = 0;
    virtual Engine::Event<int>& OnKeysValueChanged() = 0;
};

}  // namespace Tolvarin::Game::Shop
