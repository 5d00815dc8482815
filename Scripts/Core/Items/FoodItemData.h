// A food's definition: the stat bonuses eating it gives.
#pragma once

#include <vector>

#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/Stats/PlayerStatBonusModel.h"

namespace Tolvarin::Core::Items {

class FoodItemData : public ItemData {
public:
    std::vector<Players::Stats::PlayerStatBonusModel> Bonuses;

    DudeItemType ItemType() const override { return DudeItemType::Food; }
    bool TryUse(Players::IDudePlayer* player) const override;
    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Items
