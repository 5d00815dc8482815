// The coin shop of a world scene: the catalogue grouped by category, buying an item
// with success, full-inventory and no-coins results, coins and keys earned by a
// rewarded ad, and the reward-chest counter record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/ClaimRewardSaveModel.h"
#include "Scripts/Core/Worlds/Data/GameMode.h"
#include "Scripts/Game/Modes/IModeService.h"
#include "Scripts/Game/Shop/ShopCategoryModel.h"
#include "Scripts/Game/Shop/ShopItemBuyStatus.h"

namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }

namespace Tolvarin::Game::Shop {

class IShopAccount;

class ShopSystem : public Engine::Component, public Modes::IModeService {
public:
    ShopSystem();

    // For listeners of the reward-chest count; the shop itself never raises it.
    Engine::Event<int> OnClaimRewardCountChangedEvent;

    ShopItemBuyStatus _buySuccessStatus;
    ShopItemBuyStatus _buyFullInventoryFailStatus;
    ShopItemBuyStatus _buyNoCoinsFailStatus;
    // The mode's world settings (whose prices apply); without them, the hub's current ones.
    const Core::Worlds::Data::WorldSettingsData* _worldSettings = nullptr;

    void Init(Core::Players::IDudePlayer* player) { _player = player; }
    // The account to spend from; without one, the hub's.
    void SetAccount(IShopAccount* account) { _account = account; }
    IShopAccount* Account() const;

    int GetChestsCount() const { return _claimRewardModel ? _claimRewardModel->ChestCount() : 0; }

    // Shop items sorted by survival price (stable), grouped by category in the order
    // each group's first item comes, groups sorted by OrderId (stable).
    static std::vector<ShopCategoryModel> BuildCategories(const std::vector<Core::Items::ItemData*>& items,
                                                          Core::Worlds::Data::GameMode mode);
    // The hub's catalogue in the running mode.
    std::vector<ShopCategoryModel> GetShopCategories() const;

    // status points at one of the shop's own three records.
    bool TryBuyItem(Core::Items::ItemData* itemData, const ShopItemBuyStatus*& status);

    // True while a rewarded ad is showing; its reward arrives on the main thread.
    bool TryEarnCoins();
    bool TryEarnKeys();

    // The last buy, for the snapshot.
    struct BuyRecord {
        std::string Item;
        ShopItemBuyStatusCode Code = ShopItemBuyStatusCode::Success;
        int Price = 0;
        int Quantity = 0;
    };
    const std::optional<BuyRecord>& LastBuy() const { return _lastBuy; }
    nlohmann::json Report() const;

    // IModeService: the mode controller wires the player at scene creation.
    void OnSceneCreated(const Modes::ModeContext& context) override { Init(context.Dude); }

protected:
    void Start() override;

private:
    Core::Worlds::Data::GameMode CurrentMode() const;
    static void HandleAdResult(Engine::Ref<ShopSystem> self, bool isSuccess, bool keys);

    Core::Players::IDudePlayer* _player = nullptr;
    IShopAccount* _account = nullptr;
    std::optional<Core::Persistence::ClaimRewardSaveModel> _claimRewardModel;
    std::optional<BuyRecord> _lastBuy;
};

}  // namespace Tolvarin::Game::Shop
