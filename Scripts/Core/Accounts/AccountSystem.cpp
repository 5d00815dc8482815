/*
 * Keeps one account record in memory and writes it whole to the store after a change. Currency
 * calls go through the Change methods, which clamp the balance and raise the event, and their
 * callers save afterwards, so listeners run before the write. The login reward is worked out from
 * the seconds since the last claim and the streak, which is also the index of the next reward.
 * Asking for the day's reward can itself reset the streak, and claiming relies on that.
 */
#include "Scripts/Core/Accounts/AccountSystem.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Utils/DateTimeHelper.h"

namespace Tolvarin::Core::Accounts {

using Persistence::AccountSaveModel;

namespace {

// A random (version 4) GUID in its 36-character text form.
std::string NewGuid() {
    // Two 32-bit draws make up the 64-bit seed, one for each half.
    std::random_device device;
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uint64_t hi = random(), lo = random();
    // The version is the top digit of the third group, so ABCD becomes 4BCD.
    hi = (hi & ~0xF000ull) | 0x4000ull;                                 // version 4
    // The top two bits of the fourth group become 10, so F123 turns into B123 and the group starts
    // with 8, 9, a or b.
    lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);                 // RFC 4122 variant
    // 36 characters and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

// Added in 64 bits so a delta near the cap cannot wrap before the clamp.
int ClampedSum(int value, std::int64_t delta) {
    // With a balance of 999,999,990 a delta of 20 gives 1,000,000,010, which is cut to
    // 999,999,999; a balance of 5 with a delta of -8 ends at 0.
    std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    return static_cast<int>(std::clamp<std::int64_t>(sum, AccountSystem::MIN_CURRENCY_VALUE, AccountSystem::MAX_CURRENCY_VALUE));
}

bool InCurrencyRange(std::int64_t value) {
    return value >= AccountSystem::MIN_CURRENCY_VALUE && value <= AccountSystem::MAX_CURRENCY_VALUE;
}

}  // namespace

AccountSystem::AccountSystem(Persistence::IPersistence<AccountSaveModel>& accountPersistence,
                             const DailyRewardsSettingsData& dailyRewardsData, Clock clock)
    : _dailyRewardsData(dailyRewardsData), _accountPersistence(accountPersistence), _clock(std::move(clock)) {
    // The clock must be in place before InitAccount, since a new account reads Now() and calling
    // an empty std::function throws.
    if (!_clock) _clock = [] { return Utils::DateTimeHelper::GetUtcNowTimestampSeconds(); };
    InitAccount();
    // Built after the load because it takes the saved streak. Whether the reward can be claimed is
    // only worked out in GetAccountDayReward.
    _dayReward = AccountDailyRewardsModel(&_dailyRewardsData.Items, _accountSave.DailyLoginStreak);
}

void AccountSystem::InitAccount() {
    // Asked before the load, which may move an unreadable file away and so hide that there was
    // one.
    bool existed = _accountPersistence.SaveExists();
    if (_accountPersistence.TryLoad(_accountSave) && _accountSave.HasData()) {
        // A record edited outside the game may carry values the rules never produce.
        auto& a = _accountSave;
        // The repaired values stay in memory until the next save writes them.
        if (!InCurrencyRange(a.Coins) || !InCurrencyRange(a.Keys) || a.DailyLoginStreak < 0) {
            Engine::Log::Warning("Account: the saved coins, keys or streak were out of range and were clamped");
            a.Coins = ClampedSum(a.Coins, 0);
            a.Keys = ClampedSum(a.Keys, 0);
            a.DailyLoginStreak = std::max(a.DailyLoginStreak, 0);
        }
        return;
    }
    // The store has moved an unreadable file aside, so a new account overwrites nothing.
    if (existed) Engine::Log::Error("Account: the account file could not be read; it was kept aside and a new account started");
    _accountSave = CreateAccount();
}

AccountSaveModel AccountSystem::CreateAccount() {
    AccountSaveModel record(NewGuid(), DEFAULT_COINS, Now(), 0, DEFAULT_KEYS);
    SaveAccount(record);
    return record;
}

void AccountSystem::SaveAccount(const AccountSaveModel& record) { _accountPersistence.Save(record); }

// Changes memory only; the caller saves. This lets a claim write the streak and the reward in one
// go.
void AccountSystem::ChangeCoinsValue(int delta) {
    _accountSave.Coins = ClampedSum(_accountSave.Coins, delta);
    OnCoinsValueChanged.Invoke(delta);
}

void AccountSystem::ChangeKeysValue(int delta) {
    _accountSave.Keys = ClampedSum(_accountSave.Keys, delta);
    OnKeysValueChanged.Invoke(delta);
}

bool AccountSystem::TryRemoveCoins(int removeValue) {
    // Subtracted in 64 bits. Removing 80 from 50 gives -30 and is refused, and a negative amount
    // that would pass the cap is refused as well.
    if (!InCurrencyRange(static_cast<std::int64_t>(Coins()) - removeValue)) return false;
    ChangeCoinsValue(-removeValue);  // in range, so -removeValue cannot overflow
    SaveAccount(_accountSave);
    return true;
}

bool AccountSystem::TryRemoveKeys(int removeValue) {
    // The same range test as for coins, so the negation below cannot overflow either.
    if (!InCurrencyRange(static_cast<std::int64_t>(Keys()) - removeValue)) return false;
    ChangeKeysValue(-removeValue);
    SaveAccount(_accountSave);
    return true;
}

// Unlike TryRemoveCoins this never refuses: a sum outside the range stops at its edge.
void AccountSystem::AddCoins(int value) {
    ChangeCoinsValue(value);
    SaveAccount(_accountSave);
}

void AccountSystem::GiveCoins(int value) { AddCoins(value); }

void AccountSystem::AddKeys(int value) {
    ChangeKeysValue(value);
    SaveAccount(_accountSave);
}

void AccountSystem::GiveKeys(int value) { AddKeys(value); }

void AccountSystem::GiveCoinAdReward() { AddCoins(_dailyRewardsData.CoinAdReward); }

void AccountSystem::GiveKeyAdReward() { AddKeys(_dailyRewardsData.KeyAdReward); }

void AccountSystem::AskTutorial() {
    // The flag is only ever set, so repeated calls cost no further write.
    if (_accountSave.TutorialAsked) return;
    _accountSave.TutorialAsked = true;
    SaveAccount(_accountSave);
}

void AccountSystem::CompleteTutorial() {
    // Saved at once: waiting for the next currency change could lose the flag.
    if (_accountSave.TutorialCompleted) return;
    _accountSave.TutorialCompleted = true;
    SaveAccount(_accountSave);
}

bool AccountSystem::ShouldResetStreak(std::int64_t secondsElapsed) const {
    const std::int64_t day = _dailyRewardsData.DaySeconds;
    const int streak = _accountSave.DailyLoginStreak;
    // A streak breaks after more than two days without a claim. A finished one starts over after
    // one day: with 7 items the last index is 6, so a streak of 7 resets while a streak of 6 still
    // goes on to the last item.
    return (streak != 0 && secondsElapsed > 2 * day) ||
           (secondsElapsed > day && streak > _dailyRewardsData.MaxDayStreakCount());
}

bool AccountSystem::CanClaimLoginReward(std::int64_t secondsElapsed) const {
    // A streak of 0 can be claimed without waiting, which covers both a new account and one just
    // reset.
    return secondsElapsed > _dailyRewardsData.DaySeconds || _accountSave.DailyLoginStreak == 0;
}

AccountDailyRewardsModel AccountSystem::GetAccountDayReward() {
    const std::int64_t now = Now();
    const std::int64_t elapsed = now - _accountSave.LastClaimTimestamp;
    const int streak = _accountSave.DailyLoginStreak;
    // The reset is tested first, because a broken streak would also pass the claim test and keep
    // its old day.
    if (ShouldResetStreak(elapsed)) {
        _accountSave.LastClaimTimestamp = now;
        _accountSave.DailyLoginStreak = 0;
        SaveAccount(_accountSave);
        _dayReward.Set(0, 0, true);
    } else if (CanClaimLoginReward(elapsed)) {
        _dayReward.Set(streak, 0, true);
    } else {
        // The streak is at least 1 here, so this shows the reward already taken. With a day of
        // 86400 seconds, a streak of 3 and 30000 seconds elapsed, it shows index 2 with 56400
        // seconds left.
        _dayReward.Set(streak - 1, _dailyRewardsData.DaySeconds - elapsed, false);
    }
    _dayReward.Items = &_dailyRewardsData.Items;
    return _dayReward;
}

bool AccountSystem::TryClaimLoginReward() {
    // Resets a broken streak before the item is chosen, so the claim then pays the first reward.
    // The item points into the settings, not into this copy.
    AccountDailyRewardsModel reward = GetAccountDayReward();
    const DailyRewardItemData* item = reward.CurrentDayRewardItem();
    // Without reward items there is nothing to claim, and the streak stays as it is.
    if (!item) return false;
    if (!CanClaimLoginReward(Now() - _accountSave.LastClaimTimestamp)) return false;
    // Time and streak move on before the currency event, so its listeners already see the day as
    // claimed. A streak of 2 pays index 2, the third reward, and becomes 3.
    _accountSave.LastClaimTimestamp = Now();
    _accountSave.DailyLoginStreak += 1;
    if (item->IsKeys)
        ChangeKeysValue(item->Value);
    else
        ChangeCoinsValue(item->Value);
    SaveAccount(_accountSave);
    return true;
}

}  // namespace Tolvarin::Core::Accounts
