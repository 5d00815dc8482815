// A food's definition: the stat bonuses eating it gives.
#pragma once

#include <vector>

#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Items {

// One stat change: Health 0, Stamina 1, Blood 2.
struct PlayerStatBonusModel {
    int StatType = 0;
    int Value = 0;
    void Read(const Engine::AssetReader& r) {
        r.Field("StatType", StatType);
        r.Field("Value", Value);
    }
};

class FoodItemData : public ItemData {
public:
    std::vector<PlayerStatBonusModel> Bonuses;

    DudeItemType ItemType() const override { return DudeItemType::Food; }
    bool TryUse(Players::IDudePlayer* player) const override;
    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Items
