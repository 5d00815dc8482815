/*
 * Checks and repairs UTF-8 and writes length-prefixed strings. SequenceAt is the single rule
 * behind both IsValidUtf8 and RepairUtf8, so repaired text passes the check that ReadString
 * applies. WriteString repairs its input only when that check fails.
 */
#include "Engine/Serialization/BinaryStream.h"

namespace Engine {

namespace {

// Bytes of the well-formed sequence starting at s[i], or 0 when none starts there:
// no overlong forms, surrogates or values past the last code point.
std::size_t SequenceAt(std::string_view s, std::size_t i) {
    auto c = static_cast<std::uint8_t>(s[i]);
    std::size_t extra;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; this also keeps s[i + k] in
    // range.
    if (i + extra >= s.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        auto cc = static_cast<std::uint8_t>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by extra: the smallest value that needs that many continuation bytes. E2 82 AC gives
    // 0x20AC, above 0x800, so 3 is returned; C0 80 gives 0 and is refused as overlong.
    static const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return extra + 1;
}

}  // namespace

bool ByteReader::IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = SequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void ByteWriter::WriteString(std::string_view utf8) {
    if (!ByteReader::IsValidUtf8(utf8)) {
        std::string repaired = RepairUtf8(utf8);
        // Recurses once at most, since repaired text is valid; the prefix then counts the repaired
        // bytes.
        WriteString(repaired);
        return;
    }
    Write7BitEncodedInt(static_cast<std::uint32_t>(utf8.size()));
    WriteBytes(utf8.data(), utf8.size());
}

std::string RepairUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = SequenceAt(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for each byte that starts no character
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace Engine
