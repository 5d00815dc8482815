// What the daily login panel shows: the rewards, the day to show, whether it can be
// claimed and how long until it can.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Scripts/Core/Accounts/DailyRewardsSettingsData.h"

namespace Tolvarin::Core::Accounts {

struct AccountDailyRewardsModel {
    const std::vector<DailyRewardItemData>* Items = nullptr;
    int CurrentLoginDay = 0;
    std::int64_t NextRewardTimestamp = 0;  // seconds left; 0 when claimable
    bool CanClaim = false;

    AccountDailyRewardsModel() = default;
    AccountDailyRewardsModel(const std::vector<DailyRewardItemData>* items, int currentLoginDay)
        : Items(items), CurrentLoginDay(currentLoginDay) {}

    void Set(int loginDay, std::int64_t nextRewardTime, bool canClaim) {
        CurrentLoginDay = loginDay;
        NextRewardTimestamp = nextRewardTime;
        CanClaim = canClaim;
    }

    // The day's reward; a saved streak beyond the list shows its last day, and
    // without items there is none (null).
    const DailyRewardItemData* CurrentDayRewardItem() const {
        if (!Items || Items->empty()) return nullptr;
        int day = std::clamp(CurrentLoginDay, 0, static_cast<int>(Items->size()) - 1);
        return &(*Items)[static_cast<std::size_t>(day)];
    }
};

}  // namespace Tolvarin::Core::Accounts
