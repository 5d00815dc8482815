// Stand-ins for the shop's tests: an account holding coins and keys in memory, a
// player whose main inventory is a real one, and shop items made in code.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Inventory/InventoryFixture.h"
#include "Inventory/PlayerInventoryRig.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Shop/ShopCategoryData.h"
#include "Scripts/Core/Shop/ShopItemSetupData.h"
#include "Scripts/Game/Shop/IShopAccount.h"

namespace TestSupport {

// Keeps the balance in public fields that a test sets directly, and raises the change events as
// the amounts move through the methods. Setting a field by hand raises no event, so a listener
// would not notice it.
class FakeShopAccount : public Tolvarin::Game::Shop::IShopAccount {
public:
    int coins = 0, keys = 0;
    // Makes every removal fail whatever the balance, while HasCoins goes on answering from the
    // coins.
    bool refuseRemoval = false;
    // The signed amounts of successful removals, in order: paying 40 adds -40. Ad rewards are not
    // entered here.
    std::vector<int> coinChanges;

    int Coins() const override { return coins; }
    int Keys() const override { return keys; }
    bool HasCoins(int required) const override { return coins >= required; }
    // The balance may reach 0 but not go below it: 40 from 40 is allowed, 40 from 39 is refused. A
    // refusal changes nothing and raises no event.
    bool TryRemoveCoins(int value) override {
        if (refuseRemoval || coins - value < 0) return false;
        coins -= value;
        coinChanges.push_back(-value);
        // Raised after the balance has changed, so a listener that asks for Coins() gets the new
        // amount. The argument is the change, not the total.
        _coins.Invoke(-value);
        return true;
    }
    void GiveCoinAdReward() override {
        coins += 20;
        _coins.Invoke(20);
    }
    void GiveKeyAdReward() override {
        keys += 1;
        _keys.Invoke(1);
    }
    Engine::Event<int>& OnCoinsValueChanged() override { return _coins; }
    Engine::Event<int>& OnKeysValueChanged() override { return _keys; }

private:
    Engine::Event<int> _coins, _keys;
};

// The player as the shop sees it: buys go into a real main inventory.
class ShopPlayer : public NullDudePlayer {
public:
    // Not owned, and null until a test assigns it. Without an inventory both methods below return
    // false, so adding and spending are simply refused.
    Tolvarin::Player::InventorySystem* inventory = nullptr;
    bool TryAddItemsToMainInventory(std::span<const Tolvarin::Core::ItemAmount> items) override {
        // The span is only a view of the caller's items, so they are copied into the list that the
        // inventory takes.
        return inventory && inventory->TryAddItemsToMainInventory({items.begin(), items.end()});
    }
    bool TrySpendInventoryItems(const std::map<std::uint16_t, int>& items) override {
        return inventory && inventory->TrySpendItems(items);
    }
};

// Makes categories and offers in code and owns them for the length of a test. Items and offers
// refer to one another through plain pointers, which stay valid because the objects sit on the
// heap and do not move when the vectors grow.
class ShopFixture : public InventoryFixture {
protected:
    // The name becomes a key in the "Shop" table, not text to show. The returned pointer is owned
    // by the fixture.
    Tolvarin::Core::Shop::ShopCategoryData* Category(int orderId, const std::string& name) {
        auto category = std::make_unique<Tolvarin::Core::Shop::ShopCategoryData>();
        category->OrderId = orderId;
        category->NameLocalized = Engine::LocalizedString("Shop", name);
        categories.push_back(std::move(category));
        return categories.back().get();
    }
    // Makes an ordinary item and attaches an offer to it, which is what sets it apart from the
    // result of Item. The creative price defaults to 0, so a test of creative prices has to pass
    // one.
    TestItem* ShopItem(std::uint16_t id, const std::string& name, const Tolvarin::Core::Shop::ShopCategoryData* category, int cost,
                       int creativeCost = 0, int quantity = 1, int maxStack = 64) {
        TestItem* item = Item(id, name, maxStack);
        auto setup = std::make_unique<Tolvarin::Core::Shop::ShopItemSetupData>();
        setup->Category = category;
        setup->CostCoins = cost;
        setup->CreativeCostCoins = creativeCost;
        setup->Quantity = quantity;
        // The plain pointer is taken before the move on the next line, which would leave setup
        // empty.
        item->ShopItemSetup = setup.get();
        shopSetups.push_back(std::move(setup));
        return item;
    }

    std::vector<std::unique_ptr<Tolvarin::Core::Shop::ShopCategoryData>> categories;
    std::vector<std::unique_ptr<Tolvarin::Core::Shop::ShopItemSetupData>> shopSetups;
};

}  // namespace TestSupport
