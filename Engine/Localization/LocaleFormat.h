// Numbers and dates as a locale writes them: "1,234.50" in English, "1.234,50" in
// German, "1 234,50" in Russian; month names from the locale list.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

struct Locale;

class LocaleFormat {
public:
    // A whole number with group separators.
    static std::string Number(std::int64_t value, const Locale& locale);
    // A number with a fixed count of decimals (0..9), rounded half away from zero.
    static std::string Decimal(double value, int decimals, const Locale& locale);
    // A date pattern: d, dd day; MM month; MMM month name; yy, yyyy year; HH, mm, ss time.
    // Other letters and characters are kept; text in '...' is kept as it is.
    static std::string Date(int year, int month, int day, int hour, int minute, int second, const std::string& pattern,
                            const Locale& locale);
    // The same in the selected locale.
    static std::string Number(std::int64_t value);
    static std::string Decimal(double value, int decimals);
};

}  // namespace Engine
