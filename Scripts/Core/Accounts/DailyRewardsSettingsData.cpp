/*
 * Fills the reward settings from their asset and checks the numbers the account code relies on.
 * The checks follow the reads, so they judge the values that will be used.
 */
#include "Scripts/Core/Accounts/DailyRewardsSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Accounts {

ENGINE_REGISTER_ASSET(DailyRewardsSettingsData);

void DailyRewardItemData::Read(const Engine::AssetReader& reader) {
    reader.Field("DayNumber", DayNumber);
    reader.Optional("IsKeys", IsKeys);
    reader.Field("Value", Value);
    reader.Optional("ValueIcon", ValueIcon);
    reader.Optional("Icon", Icon);
    // A claim adds this value to the balance as it is, so a negative one would take currency away.
    if (Value < 0) reader.Fail("Value", "must not be negative");
}

void DailyRewardsSettingsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("DaySeconds", DaySeconds);
    reader.Optional("TutorialReward", TutorialReward);
    reader.Optional("CoinAdReward", CoinAdReward);
    reader.Optional("KeyAdReward", KeyAdReward);
    reader.Optional("Items", Items);
    // Streak resets and claim waits are measured in this length, and at zero a streak would break
    // within a second.
    if (DaySeconds <= 0) reader.Fail("DaySeconds", "must be a positive number of seconds");
    if (CoinAdReward < 0) reader.Fail("CoinAdReward", "must not be negative");
    if (KeyAdReward < 0) reader.Fail("KeyAdReward", "must not be negative");
}

}  // namespace Tolvarin::Core::Accounts
