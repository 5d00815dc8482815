/*
 * Adapts the hub's account to the shop's interface by forwarding each call to whatever account the
 * hub holds at that moment. The adapter stores no state of its own, so one shared instance serves
 * all callers.
 */
#include "Scripts/Game/Shop/HubShopAccount.h"

#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Shop/IShopAccount.h"

namespace Tolvarin::Game::Shop {

namespace {

// Asks the hub for its account on every call, so a rebuilt hub is never missed.
class HubAccount final : public IShopAccount {
public:
    static Core::Accounts::AccountSystem* System() {
        auto* hub = GameHub::One();
        return hub ? hub->Account() : nullptr;
    }
    // The forwarding methods use the account without a null check, so they may be called only
    // while the hub has one.
    int Coins() const override { return System()->Coins(); }
    int Keys() const override { return System()->Keys(); }
    bool HasCoins(int requiredCoins) const override { return System()->HasCoins(requiredCoins); }
    bool TryRemoveCoins(int removeValue) override { return System()->TryRemoveCoins(removeValue); }
    void GiveCoinAdReward() override { System()->GiveCoinAdReward(); }
    void GiveKeyAdReward() override { System()->GiveKeyAdReward(); }
    Engine::Event<int>& OnCoinsValueChanged() override { return System()->OnCoinsValueChanged; }
    Engine::Event<int>& OnKeysValueChanged() override { return System()->OnKeysValueChanged; }
};

}  // namespace

IShopAccount* HubShopAccount() {
    static HubAccount account;
    // Null is decided at the time of this call; a caller that keeps the pointer should ask again
    // after the hub changes.
    return HubAccount::System() ? &account : nullptr;
}

}  // namespace Tolvarin::Game::Shop
