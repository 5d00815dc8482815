/*
 * Decodes a UTF-8 name strictly, one code point at a time, and judges it in two passes. The first
 * rejects malformed text and control characters and notes whether anything but spaces appears; the
 * second counts UTF-16 units for the range test. Both use the same decoder, so the count cannot
 * come back as -1 once the first pass is through.
 */
#include "Scripts/Game/Menus/WorldNameRules.h"

namespace Tolvarin::Game::Menus {

namespace {

// Decodes one code point; false on a malformed sequence.
bool Next(const std::string& s, std::size_t& i, char32_t& cp) {
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    int extra = 0;
    if (b < 0x80) { cp = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
    else return false;
    if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point allowed for 0 to 3 continuation bytes. It refuses overlong forms: C0 80
    // decodes to 0, which is below 0x80.
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

bool IsControl(char32_t cp) {
    // C0, DEL and C1 controls, and the line and paragraph separators.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B); }

}  // namespace

int WorldNameRules::Utf16Length(const std::string& utf8) {
    int units = 0;
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < utf8.size()) {
        if (!Next(utf8, i, cp)) return -1;
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

WorldNameError WorldNameRules::Check(const std::string& utf8, const Vastel::Common::Utils::IntRange& length) {
    bool blank = true;
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < utf8.size()) {
        if (!Next(utf8, i, cp) || IsControl(cp)) return WorldNameError::BadCharacter;
        if (!IsSpace(cp)) blank = false;
    }
    const int units = Utf16Length(utf8);
    // A blank name counts as too short whatever its length, so an empty one fails even when Min is
    // 0.
    if (blank || units < length.Min) return WorldNameError::TooShort;
    if (units > length.Max) return WorldNameError::TooLong;
    return WorldNameError::None;
}

}  // namespace Tolvarin::Game::Menus
