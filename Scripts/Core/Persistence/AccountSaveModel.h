// The account record: coins, keys, the daily login streak and the tutorial flags.
#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Core/Persistence/ISavableModel.h"

namespace Tolvarin::Core::Persistence {

class AccountSaveModel : public ISavableModel {
public:
    AccountSaveModel() = default;
    AccountSaveModel(std::string id, int coins, std::int64_t lastLoginTimestamp, int dailyLoginStreak, int keys)
        : Id(std::move(id)), Coins(coins), LastClaimTimestamp(lastLoginTimestamp), DailyLoginStreak(dailyLoginStreak), Keys(keys) {}

    bool HasData() const override;

    std::string Id;
    int Coins = 0;
    std::int64_t LastClaimTimestamp = 0;
    int DailyLoginStreak = 0;
    bool TutorialAsked = false;
    bool TutorialCompleted = false;
    int Keys = 0;
};

}  // namespace Tolvarin::Core::Persistence
