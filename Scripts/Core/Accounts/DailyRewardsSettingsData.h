// The daily login rewards and the ad and tutorial amounts, as authored data
// ("Account/DailyRewardsSettings.json").
#pragma once

#include <vector>

#include "Engine/Assets/DataAsset.h"
#include <string>

namespace Tolvarin::Core::Accounts {

// The reward of one day of a login streak.
struct DailyRewardItemData {
    int DayNumber = 1;     // shown on the panel
    bool IsKeys = false;   // keys when true, coins when false
    int Value = 0;
    std::string ValueIcon;  // sprite paths for the panel
    std::string Icon;

    void Read(const Engine::AssetReader& reader);
};

class DailyRewardsSettingsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Account/DailyRewardsSettings.json";

    int DaySeconds = 86400;
    int TutorialReward = 100;
    int CoinAdReward = 20;
    int KeyAdReward = 1;
    // Day 1, 2, ... of a streak.
    std::vector<DailyRewardItemData> Items;

    // The last index of Items; -1 without items.
    int MaxDayStreakCount() const { return static_cast<int>(Items.size()) - 1; }

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Accounts
