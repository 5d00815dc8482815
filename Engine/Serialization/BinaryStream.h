// Little-endian byte writer and bounded byte reader with the 7-bit length-prefixed
// UTF-8 strings that both the object-graph format and the game's own binary files use.
// The reader never reads past its end: every Read returns false instead.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// The text with every byte that starts no well-formed UTF-8 character replaced by
// U+FFFD, by the same rule the reader checks, so whatever is written reads back.
std::string RepairUtf8(std::string_view s);

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : _out(out) {}

    template <class T>
    void Write(T value) {
        static_assert(std::is_arithmetic_v<T>);
        if constexpr (std::is_same_v<T, bool>) {
            _out.push_back(value ? 1 : 0);
        } else {
            std::uint8_t bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
            _out.insert(_out.end(), bytes, bytes + sizeof(T));
        }
    }
    void WriteBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        _out.insert(_out.end(), p, p + size);
    }
    // Low 7 bits first, the high bit set while more bytes follow.
    void Write7BitEncodedInt(std::uint32_t value) {
        while (value >= 0x80) {
            _out.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        _out.push_back(static_cast<std::uint8_t>(value));
    }
    void WriteString(std::string_view utf8);
    std::size_t Size() const { return _out.size(); }

private:
    std::vector<std::uint8_t>& _out;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Position() const { return _pos; }
    std::size_t Length() const { return _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _pos; }
    bool AtEnd() const { return _pos == _bytes.size(); }

    template <class T>
    bool Read(T& value) {
        static_assert(std::is_arithmetic_v<T>);
        if (Remaining() < sizeof(T)) return false;
        if constexpr (std::is_same_v<T, bool>) {
            value = _bytes[_pos] != 0;
        } else {
            std::uint8_t bytes[sizeof(T)];
            std::memcpy(bytes, _bytes.data() + _pos, sizeof(T));
            if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
            std::memcpy(&value, bytes, sizeof(T));
        }
        _pos += sizeof(T);
        return true;
    }
    bool Peek(std::uint8_t& value) const {
        if (AtEnd()) return false;
        value = _bytes[_pos];
        return true;
    }
    bool Skip(std::size_t n) {
        if (Remaining() < n) return false;
        _pos += n;
        return true;
    }
    // At most five bytes; the value must fit 31 bits, as the writer's lengths do.
    bool Read7BitEncodedInt(std::uint32_t& value) {
        value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            std::uint8_t b;
            if (!Read(b)) return false;
            if (shift == 28 && (b & 0xF8) != 0) return false;
            value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return value <= 0x7FFFFFFFu;
        }
        return false;
    }
    // A length-prefixed string of at most maxBytes valid UTF-8 bytes.
    bool ReadString(std::string& out, std::size_t maxBytes, std::string* problem = nullptr) {
        std::uint32_t length;
        if (!Read7BitEncodedInt(length)) return Fail(problem, "bad string length");
        if (length > Remaining()) return Fail(problem, "string runs past the end");
        if (length > maxBytes) return Fail(problem, "string longer than " + std::to_string(maxBytes) + " bytes");
        out.assign(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        if (!IsValidUtf8(out)) return Fail(problem, "string is not valid UTF-8");
        return true;
    }

    static bool IsValidUtf8(std::string_view s);

private:
    static bool Fail(std::string* problem, std::string text) {
        if (problem) *problem = std::move(text);
        return false;
    }
    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
};

}  // namespace Engine
