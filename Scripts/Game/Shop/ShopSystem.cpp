/*
 * Sells catalogue items for coins and pays out rewards for watched ads, both through the same
 * account. The catalogue path filters, sorts and groups the hub's items for the view. The buy path
 * checks the coins, adds the items, takes the coins, and undoes the add if that last step fails. A
 * buy of a real shop item also leaves a record, whatever its result, which the report puts into
 * the snapshot. Ad results move to the main thread before they touch the account.
 */
#include "Scripts/Game/Shop/ShopSystem.h"

#include <algorithm>
#include <span>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Ads/IAdsManager.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Shop/ShopCategoryData.h"
#include "Scripts/Core/Shop/ShopItemSetupData.h"
#include "Scripts/Core/Utils/MainThreadExecutor.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Shop/HubShopAccount.h"
#include "Scripts/Game/Shop/IShopAccount.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::Shop {

using Core::Items::ItemData;
using Core::Worlds::Data::GameMode;

const char* ToString(ShopItemBuyStatusCode code) {
    switch (code) {
        case ShopItemBuyStatusCode::Success: return "Success";
        case ShopItemBuyStatusCode::FullInventoryFail: return "FullInventoryFail";
        case ShopItemBuyStatusCode::NoCoinsFail: return "NoCoinsFail";
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new code is not handled above.
    return "";
}

// The three results are built once and TryBuyItem hands out pointers to them, so a status must not
// be used after its shop is gone.
ShopSystem::ShopSystem() {
    _buySuccessStatus = {ShopItemBuyStatusCode::Success, Engine::LocalizedString("Shop", "shop.buy.success")};
    _buyFullInventoryFailStatus = {ShopItemBuyStatusCode::FullInventoryFail, Engine::LocalizedString("Shop", "shop.buy.full")};
    _buyNoCoinsFailStatus = {ShopItemBuyStatusCode::NoCoinsFail, Engine::LocalizedString("Shop", "shop.buy.nocoins")};
}

// Looked up at each call, so a later SetAccount takes effect at once. The result can be null, and
// callers test for that.
IShopAccount* ShopSystem::Account() const { return _account ? _account : HubShopAccount(); }

void ShopSystem::Start() {
    auto* hub = GameHub::One();
    Core::Persistence::ClaimRewardSaveModel record;
    // A missing or damaged record (the store logs and keeps a damaged one aside) counts from 0.
    if (hub && hub->Storage()) hub->Storage()->Rewards().TryLoad(record);
    // Set even when nothing was loaded.
    _claimRewardModel = record;
}

GameMode ShopSystem::CurrentMode() const {
    auto* hub = GameHub::One();
    // The shop's own settings win, then the hub's. With neither, the mode is Survival.
    const auto* settings = _worldSettings ? _worldSettings : hub ? hub->WorldSettings() : nullptr;
    return settings ? settings->GameMode() : GameMode::Survival;
}

// Example: A costs 30 in category X, B costs 10 in Y, C costs 10 in X. The price sort gives B, C,
// A, so the groups form as Y{B} and X{C, A}. If X has OrderId 1 and Y has 2, the result is X{C,
// A}, Y{B}.
std::vector<ShopCategoryModel> ShopSystem::BuildCategories(const std::vector<ItemData*>& items, GameMode mode) {
    std::vector<ItemData*> sorted;
    // The sort and the grouping read ShopItemSetup without a check, so they rely on this filter.
    for (ItemData* item : items)
        if (item && item->IsShopItem()) sorted.push_back(item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ItemData* a, const ItemData* b) { return a->ShopItemSetup->CostCoins < b->ShopItemSetup->CostCoins; });

    struct Group {
        const Core::Shop::ShopCategoryData* Category;
        std::vector<ItemData*> Items;
    };
    std::vector<Group> groups;
    for (ItemData* item : sorted) {
        const auto* category = item->ShopItemSetup->Category;
        // Categories are matched by address, so two categories with an equal OrderId still form
        // two groups.
        auto it = std::find_if(groups.begin(), groups.end(), [category](const Group& g) { return g.Category == category; });
        if (it == groups.end()) groups.push_back({category, {item}});
        else it->Items.push_back(item);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.Category->OrderId < b.Category->OrderId; });

    std::vector<ShopCategoryModel> categories;
    categories.reserve(groups.size());
    for (Group& g : groups) categories.emplace_back(g.Category, std::move(g.Items), mode);
    return categories;
}

std::vector<ShopCategoryModel> ShopSystem::GetShopCategories() const {
    auto* hub = GameHub::One();
    if (!hub || !hub->AllItems) return {};
    return BuildCategories(hub->AllItems->GetItems(), CurrentMode());
}

// The order of steps matters: coins are checked before the inventory changes, and taken only once
// the items are in. A refusal at either point then leaves nothing to undo.
bool ShopSystem::TryBuyItem(ItemData* itemData, const ShopItemBuyStatus*& status) {
    // Preset, so status is valid on every return. Only the inventory failure and the success
    // replace it.
    status = &_buyNoCoinsFailStatus;
    if (!itemData || !itemData->IsShopItem()) return false;
    const auto& setup = *itemData->ShopItemSetup;
    const int price = setup.GetCost(CurrentMode());
    // Recorded as a failure first, so the early returns below need no write of their own.
    _lastBuy = BuyRecord{itemData->Name, ShopItemBuyStatusCode::NoCoinsFail, price, setup.Quantity};

    IShopAccount* account = Account();
    // A price of 0 is always affordable, even with no account to pay from.
    if (price > 0 && (!account || !account->HasCoins(price))) {
        if (!account) Engine::Log::Error("Shop: no account to pay " + std::to_string(price) + " coins from");
        return false;
    }
    // All or nothing: the whole quantity must fit, or nothing is added and nothing is charged.
    const Core::ItemAmount amount(itemData, setup.Quantity);
    // A missing player is reported like a full inventory.
    if (!_player || !_player->TryAddItemsToMainInventory(std::span<const Core::ItemAmount>(&amount, 1))) {
        status = &_buyFullInventoryFailStatus;
        _lastBuy->Code = ShopItemBuyStatusCode::FullInventoryFail;
        return false;
    }
    // Without an account the price is not positive here, since a positive one has already
    // returned, so there is nothing to charge.
    if (account && !account->TryRemoveCoins(price)) {
        // The coins could not be taken after all: give the items back.
        _player->TrySpendInventoryItems({{itemData->Id, setup.Quantity}});
        Engine::Log::Error("Shop: " + std::to_string(price) + " coins could not be taken for " + itemData->Name);
        return false;
    }
    status = &_buySuccessStatus;
    _lastBuy->Code = ShopItemBuyStatusCode::Success;
    return true;
}

// Static and given a Ref, so the reward does not depend on the shop still being there: once it has
// gone, the hub's account is paid instead.
void ShopSystem::HandleAdResult(Engine::Ref<ShopSystem> self, bool isSuccess, bool keys) {
    // The ads layer may call from its own thread, even after the scene has gone.
    Vastel::Common::Threading::MainThreadExecutor::ExecuteInUpdate([self, isSuccess, keys] {
        ShopSystem* shop = self.Get();
        IShopAccount* account = shop ? shop->Account() : HubShopAccount();
        // An ad that did not succeed ends here, before the sound and the reward.
        if (!isSuccess || !account) return;
        Engine::Log::Info(keys ? "Reward keys earned" : "Reward coins earned");
        UI::UISound::Play(UI::UISoundKind::RewardEarned);
        if (keys) account->GiveKeyAdReward();
        else account->GiveCoinAdReward();
    });
}

// The return value is only TryShow's answer. The coins come later, through the callback.
bool ShopSystem::TryEarnCoins() {
    auto* hub = GameHub::One();
    if (!hub) return false;
    return hub->Ads().SurvivalRewardedAd().TryShow([self = Engine::Ref<ShopSystem>(this)](bool ok) { HandleAdResult(self, ok, false); });
}

// The same path as TryEarnCoins with another ad; the last argument selects keys.
bool ShopSystem::TryEarnKeys() {
    auto* hub = GameHub::One();
    if (!hub) return false;
    return hub->Ads().ItemPackRewardedAd().TryShow([self = Engine::Ref<ShopSystem>(this)](bool ok) { HandleAdResult(self, ok, true); });
}

nlohmann::json ShopSystem::Report() const {
    nlohmann::json shop = {{"chests", GetChestsCount()}};
    IShopAccount* account = Account();
    // Null means there is no account, which a reader can tell apart from 0 coins.
    shop["coins"] = account ? nlohmann::json(account->Coins()) : nlohmann::json(nullptr);
    if (_lastBuy)
        shop["lastBuy"] = {{"item", _lastBuy->Item}, {"result", ToString(_lastBuy->Code)}, {"price", _lastBuy->Price},
                           {"quantity", _lastBuy->Quantity}};
    else
        shop["lastBuy"] = nullptr;
    return shop;
}

}  // namespace Tolvarin::Game::Shop
