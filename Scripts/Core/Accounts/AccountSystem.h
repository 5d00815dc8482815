// The player's account: coins and keys (each kept within 0..999,999,999 and saved on
// every change), the tutorial flags and the daily login streak with its rewards.
// Built once by the hub from the account store and the daily-reward settings.
#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Accounts/AccountDailyRewardsModel.h"
#include "Scripts/Core/Accounts/DailyRewardsSettingsData.h"
#include "Scripts/Core/Persistence/AccountSaveModel.h"
#include "Scripts/Core/Persistence/IPersistence.h"

namespace Tolvarin::Core::Accounts {

class AccountSystem {
public:
    // UTC Unix seconds; tests set the date through it.
    using Clock = std::function<std::int64_t()>;

    static constexpr int MIN_CURRENCY_VALUE = 0;
    static constexpr int MAX_CURRENCY_VALUE = 999'999'999;
    static constexpr int DEFAULT_COINS = 0;
    static constexpr int DEFAULT_KEYS = 0;

    // The signed change that was asked for (not the amount the clamp let through).
    Engine::Event<int> OnCoinsValueChanged;
    Engine::Event<int> OnKeysValueChanged;

    // Both must outlive the service. Loads the account, or creates and saves a new one.
    AccountSystem(Persistence::IPersistence<Persistence::AccountSaveModel>& accountPersistence,
                  const DailyRewardsSettingsData& dailyRewardsData, Clock clock = {});

    int Coins() const { return _accountSave.Coins; }
    int Keys() const { return _accountSave.Keys; }
    bool TutorialAsked() const { return _accountSave.TutorialAsked; }
    bool TutorialCompleted() const { return _accountSave.TutorialCompleted; }
    int TutorialReward() const { return _dailyRewardsData.TutorialReward; }
    int DailyLoginStreak() const { return _accountSave.DailyLoginStreak; }
    const Persistence::AccountSaveModel& Record() const { return _accountSave; }
    const DailyRewardsSettingsData& Settings() const { return _dailyRewardsData; }

    bool HasCoins(int requiredCoins) const { return Coins() >= requiredCoins; }
    bool HasKeys(int requiredKeys) const { return Keys() >= requiredKeys; }
    // Item packs are claimed without keys.
    bool CanClaimPack(int /*requiredKeys*/) const { return true; }

    // All or nothing: false (and no change) when the balance would leave 0..999,999,999.
    bool TryRemoveCoins(int removeValue);
    bool TryRemoveKeys(int removeValue);
    void AddCoins(int value);
    void GiveCoins(int value);
    void AddKeys(int value);
    void GiveKeys(int value);
    void GiveCoinAdReward();
    void GiveKeyAdReward();

    void AskTutorial();
    void CompleteTutorial();

    // May reset a broken streak (and save).
    AccountDailyRewardsModel GetAccountDayReward();
    bool TryClaimLoginReward();
    bool ShouldResetStreak(std::int64_t secondsElapsed) const;
    bool CanClaimLoginReward(std::int64_t secondsElapsed) const;

    std::int64_t Now() const { return _clock(); }

private:
    void InitAccount();
    Persistence::AccountSaveModel CreateAccount();
    void SaveAccount(const Persistence::AccountSaveModel& record);
    void ChangeCoinsValue(int delta);
    void ChangeKeysValue(int delta);

    Persistence::AccountSaveModel _accountSave;
    const DailyRewardsSettingsData& _dailyRewardsData;
    Persistence::IPersistence<Persistence::AccountSaveModel>& _accountPersistence;
    AccountDailyRewardsModel _dayReward;
    Clock _clock;
};

}  // namespace Tolvarin::Core::Accounts
