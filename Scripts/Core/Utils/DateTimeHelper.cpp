/*
 * Reads the system clock as Unix seconds and turns such seconds into calendar fields and text. The
 * text functions go through GetDateFromTimestampSeconds, which limits the range, and then through
 * Format, which leaves the pattern and month names to the engine's locale formatting.
 */
#include "Scripts/Core/Utils/DateTimeHelper.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "Engine/Localization/LocaleFormat.h"
#include "Engine/Localization/Localization.h"

namespace Tolvarin::Core::Utils {

namespace {

constexpr std::int64_t kMinTimestamp = -62135596800;  // 0001-01-01 00:00:00
constexpr std::int64_t kMaxTimestamp = 253402300799;  // 9999-12-31 23:59:59
}  // namespace

std::int32_t DateTimeHelper::GetTimestampSeconds() {
    std::int64_t now = GetUtcNowTimestampSeconds();
    // Clamped while still 64 bits wide, as 2147483648 cast directly would come out as -2147483648.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(now, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

std::int64_t DateTimeHelper::GetUtcNowTimestampSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

UtcDateTime DateTimeHelper::GetDateFromTimestampSeconds(std::int64_t timestamp) {
    using namespace std::chrono;
    // Limited before the calendar conversion, so the year stays within 1 to 9999 whatever the
    // caller passes.
    sys_seconds t{seconds{std::clamp(timestamp, kMinTimestamp, kMaxTimestamp)}};
    // floor rounds toward the past, which keeps the time of day non-negative before 1970: -1
    // belongs to 1969-12-31 and leaves 86399 seconds, or 23:59:59.
    auto dayStart = floor<days>(t);
    year_month_day ymd{dayStart};
    hh_mm_ss<seconds> time{t - dayStart};
    UtcDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    return out;
}

std::string DateTimeHelper::FormatDateTimeFromTimestampSeconds(std::int64_t timestamp, bool showTime) {
    // Month names in the selected language; English before one is selected.
    const Engine::Locale& selected = Engine::Localization::SelectedLocale();
    return Format(GetDateFromTimestampSeconds(timestamp), showTime ? DATE_TIME_FORMAT : DATE_FORMAT,
                  selected.IsValid() ? selected : Engine::Locale{});
}

std::string DateTimeHelper::FormatTimeFromTimestampSeconds(std::int64_t timestamp) {
    // Only the time of day is shown, so a countdown of 90 reads 00:01:30, but 90000 (25 hours)
    // reads 01:00:00. The pattern has no month name, so no locale is passed.
    return Format(GetDateFromTimestampSeconds(timestamp), TIME_FORMAT);
}

std::string DateTimeHelper::Format(const UtcDateTime& date, const std::string& pattern, const Engine::Locale& locale) {
    return Engine::LocaleFormat::Date(date.year, date.month, date.day, date.hour, date.minute, date.second, pattern, locale);
}

}  // namespace Tolvarin::Core::Utils
