#include "Scripts/Core/Utils/DateTimeHelper.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Tolvarin::Core::Utils {

namespace {

constexpr std::int64_t kMinTimestamp = -62135596800;  // 0001-01-01 00:00:00
constexpr std::int64_t kMaxTimestamp = 253402300799;  // 9999-12-31 23:59:59
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TwoDigits(int value) {
    std::string s = std::to_string(value % 100);
    return s.size() < 2 ? "0" + s : s;
}

// How many times the character at i repeats.
std::size_t RunLength(const std::string& s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && s[i + n] == s[i]) ++n;
    return n;
}

}  // namespace

std::int32_t DateTimeHelper::GetTimestampSeconds() {
    std::int64_t now = GetUtcNowTimestampSeconds();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(now, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

std::int64_t DateTimeHelper::GetUtcNowTimestampSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

UtcDateTime DateTimeHelper::GetDateFromTimestampSeconds(std::int64_t timestamp) {
    using namespace std::chrono;
    sys_seconds t{seconds{std::clamp(timestamp, kMinTimestamp, kMaxTimestamp)}};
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
    return Format(GetDateFromTimestampSeconds(timestamp), showTime ? DATE_TIME_FORMAT : DATE_FORMAT);
}

std::string DateTimeHelper::FormatTimeFromTimestampSeconds(std::int64_t timestamp) {
    return Format(GetDateFromTimestampSeconds(timestamp), TIME_FORMAT);
}

std::string DateTimeHelper::Format(const UtcDateTime& date, const std::string& pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        std::size_t n = RunLength(pattern, i);
        switch (c) {
            case 'd': out += n == 1 ? std::to_string(date.day) : TwoDigits(date.day); break;
            case 'M':
                if (n >= 3) out += kMonths[std::clamp(date.month, 1, 12) - 1];
                else out += n == 1 ? std::to_string(date.month) : TwoDigits(date.month);
                break;
            case 'y': out += n <= 2 ? TwoDigits(date.year) : std::to_string(date.year); break;
            case 'H': out += n == 1 ? std::to_string(date.hour) : TwoDigits(date.hour); break;
            case 'm': out += n == 1 ? std::to_string(date.minute) : TwoDigits(date.minute); break;
            case 's': out += n == 1 ? std::to_string(date.second) : TwoDigits(date.second); break;
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

}  // namespace Tolvarin::Core::Utils
