/*
 * Builds the text of whole numbers, decimals and dates from a locale's separators and month names.
 * Finite numbers are first written as bare digits, the whole part is grouped, and the sign goes in
 * front last. Dates come from walking the pattern one run of equal characters at a time. The
 * overloads without a locale ask Localization for the selected one, which carries the default
 * separators while none is selected.
 */
#include "Engine/Localization/LocaleFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Localization/Localization.h"

namespace Engine {
namespace {

// Expects digits only, as a sign would be counted as one. n - i is the number of digits still to
// come, so "1234567" breaks at i = 1 and i = 4 and gives 1,234,567.
std::string Grouped(std::string digits, const std::string& separator) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

// The width covers the digits but not the sign: -5 at width 2 gives "-05".
std::string Padded(int value, int width) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width - static_cast<int>(s.size())), '0');
    return value < 0 ? "-" + s : s;
}

}  // namespace

std::string LocaleFormat::Number(std::int64_t value, const Locale& locale) {
    // Unsigned magnitude: the most negative value has no positive twin.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return (value < 0 ? "-" : "") + Grouped(std::to_string(magnitude), locale.groupSeparator);
}

std::string LocaleFormat::Decimal(double value, int decimals, const Locale& locale) {
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-∞" : "∞");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string text = buffer;
    std::string whole = text.substr(0, text.find('.'));
    std::string fraction = decimals > 0 ? text.substr(text.find('.') + 1) : std::string();
    // Judged on the rounded text, so a value that rounds to zero loses its minus: -0.004 with two
    // decimals gives "0.00".
    bool negative = std::signbit(value) && text.find_first_not_of("0.") != std::string::npos;
    std::string out = (negative ? "-" : "") + Grouped(whole, locale.groupSeparator);
    if (decimals > 0) out += locale.decimalSeparator + fraction;
    return out;
}

std::string LocaleFormat::Date(int year, int month, int day, int hour, int minute, int second, const std::string& pattern,
                               const Locale& locale) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == '\'') {
            // A quote that is not closed takes in the rest of the pattern.
            std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string::npos) close = pattern.size();
            out += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        int width = static_cast<int>(run);
        switch (c) {
            case 'd': out += Padded(day, std::min(width, 2)); break;
            case 'M':
                // A month outside 1..12 would index past the array, so it is written as a number
                // instead.
                if (width >= 3 && month >= 1 && month <= 12) out += locale.months[static_cast<std::size_t>(month - 1)];
                else out += Padded(month, std::min(width, 2));
                break;
            // Adding 100 keeps the remainder of a negative year in 0..99: -1 gives "99", as 2024
            // gives "24".
            case 'y': out += width <= 2 ? Padded(((year % 100) + 100) % 100, 2) : Padded(year, width); break;
            case 'H': out += Padded(hour, std::min(width, 2)); break;
            case 'm': out += Padded(minute, std::min(width, 2)); break;
            case 's': out += Padded(second, std::min(width, 2)); break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::string LocaleFormat::Number(std::int64_t value) { return Number(value, Localization::SelectedLocale()); }
std::string LocaleFormat::Decimal(double value, int decimals) {
    return Decimal(value, decimals, Localization::SelectedLocale());
}

}  // namespace Engine
