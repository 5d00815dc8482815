// Unix time in seconds (UTC) and its display as dates and times.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Localization/Locale.h"

namespace Tolvarin::Core::Utils {

// A UTC calendar date and time of day.
struct UtcDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const UtcDateTime&) const = default;
};

class DateTimeHelper {
public:
    // Patterns: d day, dd two-digit day, MMM month abbreviation, yy two-digit year,
    // yyyy year, HH hours (24 h), mm minutes, ss seconds.
    static constexpr const char* DATE_TIME_FORMAT = "d MMM yy HH:mm";
    static constexpr const char* DATE_FORMAT = "d MMM yy";
    static constexpr const char* TIME_FORMAT = "HH:mm:ss";

    // Computed from 64-bit time; saturates at the 32-bit limit (January 2038)
    // instead of wrapping. Anything stored should use GetUtcNowTimestampSeconds.
    static std::int32_t GetTimestampSeconds();
    static std::int64_t GetUtcNowTimestampSeconds();

    // Years 1 to 9999; timestamps outside are clamped to them.
    static UtcDateTime GetDateFromTimestampSeconds(std::int64_t timestamp);
    static std::string FormatDateTimeFromTimestampSeconds(std::int64_t timestamp, bool showTime);
    // Also used for a countdown of seconds passed as a timestamp.
    static std::string FormatTimeFromTimestampSeconds(std::int64_t timestamp);

    // English month names unless a locale is given.
    static std::string Format(const UtcDateTime& date, const std::string& pattern, const Engine::Locale& locale = {});
};

}  // namespace Tolvarin::Core::Utils
