/*
 * Walks the structures of a TrueType file that stb_truetype will follow and rejects the file at
 * the first one that is out of bounds or inconsistent. Run reads the table directory into _tables,
 * then checks metrics, glyph locations with their outlines, the character map and kerning. The
 * metrics check comes first because it sets the glyph count and location format the later ones
 * rely on. Outline checks collect boxes and composite parts, which are compared once the whole
 * glyph table has been walked.
 */
#include "Engine/UI/FontFile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace Engine {
namespace {

// Offsets are 64-bit, so that sums of 32-bit values read from the file can't wrap around.
struct Table {
    std::uint64_t offset = 0, length = 0;
};

// Serves one file: the tables, boxes and parts it gathers are not cleared between runs.
class Checker {
public:
    Checker(std::span<const std::uint8_t> bytes, std::string& error) : _b(bytes), _error(error) {}

    // Returns false so that a check can end with it, including as the right side of an ||
    // expression. The first failure stops the run, so its reason is the one reported.
    bool Fail(const std::string& what) {
        _error = what;
        return false;
    }
    // Written as a subtraction so that a huge offset plus size can't overflow and pass.
    bool Has(std::uint64_t at, std::uint64_t size) const { return at <= _b.size() && size <= _b.size() - at; }
    // Big-endian, as TrueType stores its numbers: bytes 01 02 read as 0x0102. The readers don't
    // check bounds, so a caller must have established the range first.
    std::uint32_t U16(std::uint64_t at) const { return std::uint32_t{_b[at]} << 8 | _b[at + 1]; }
    std::uint32_t U32(std::uint64_t at) const { return U16(at) << 16 | U16(at + 2); }
    // The cast restores the sign: 0xFFFE reads as -2.
    int S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }

    bool Run(FontFileInfo& info) {
        if (_b.empty()) return Fail("the file is empty");
        if (!Has(0, 12)) return Fail("too short for a font");
        std::uint64_t start = 0;
        if (U32(0) == 0x74746366) {  // "ttcf": a collection; the game uses its first face
            if (U32(8) < 1 || !Has(12, 4)) return Fail("an empty font collection");
            start = U32(12);
        }
        if (!Has(start, 12)) return Fail("the face starts past the end of the file");
        std::uint32_t version = U32(start);
        if (version == 0x4F54544F) return Fail("an OpenType font with CFF outlines, not TrueType");
        if (version != 0x00010000 && version != 0x74727565) return Fail("not a TrueType font");
        std::uint32_t count = U16(start + 4);
        // Each directory record takes 16 bytes: tag, checksum, offset and length. Offsets count
        // from the start of the file even in a collection, so start isn't added to them.
        if (!Has(start + 12, 16ull * count)) return Fail("the table directory runs past the end of the file");
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint64_t record = start + 12 + 16ull * i;
            Table t{U32(record + 8), U32(record + 12)};
            std::string tag(reinterpret_cast<const char*>(_b.data() + record), 4);
            if (!Has(t.offset, t.length)) return Fail("the table '" + tag + "' runs past the end of the file");
            _tables.emplace(tag, t);  // stb takes the first of a repeated tag
        }
        // T looks tables up with at(), which throws for a missing tag, so presence is settled
        // before the detailed checks run.
        for (const char* tag : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"})
            if (!_tables.count(tag)) return Fail(std::string("the table '") + tag + "' is missing");
        if (!CheckMetrics() || !CheckGlyphLocations() || !CheckCharacterMap() || !CheckKerning()) return false;
        info.offset = static_cast<int>(start);
        info.numGlyphs = static_cast<int>(_numGlyphs);
        return true;
    }

private:
    const Table& T(const char* tag) const { return _tables.at(tag); }

    // The length tests come first because they cover the fixed fields read below: the last byte
    // needed is 51 in 'head', 35 in 'hhea' and 5 in 'maxp'.
    bool CheckMetrics() {
        if (T("head").length < 54) return Fail("the table 'head' is too short");
        if (T("hhea").length < 36) return Fail("the table 'hhea' is too short");
        if (T("maxp").length < 6) return Fail("the table 'maxp' is too short");
        _numGlyphs = U16(T("maxp").offset + 4);
        _locFormat = U16(T("head").offset + 50);
        std::uint64_t longMetrics = U16(T("hhea").offset + 34);
        if (_numGlyphs == 0) return Fail("the font has no glyphs");
        if (longMetrics == 0) return Fail("the font has no horizontal metrics");
        // Long metrics take 4 bytes each, and glyphs after them store only a 2-byte bearing. 100
        // glyphs with 60 long metrics need 240 + 80 = 320 bytes.
        std::uint64_t need = 4 * longMetrics + (_numGlyphs > longMetrics ? 2 * (_numGlyphs - longMetrics) : 0);
        if (T("hmtx").length < need) return Fail("the table 'hmtx' is shorter than its glyphs need");
        return true;
    }

    bool CheckGlyphLocations() {
        if (_locFormat > 1) return Fail("unknown glyph location format");
        const Table& loca = T("loca");
        std::uint64_t entry = _locFormat == 0 ? 2 : 4;
        // One entry more than there are glyphs, because a glyph ends where the next one begins.
        if (loca.length < entry * (_numGlyphs + 1)) return Fail("the table 'loca' is shorter than its glyphs need");
        std::uint64_t previous = 0;
        for (std::uint64_t g = 0; g <= _numGlyphs; ++g) {
            std::uint64_t at = loca.offset + g * entry;
            // The short format stores half the offset. Offsets may not decrease; two equal ones
            // mark an empty glyph, which has no header to check.
            std::uint64_t where = _locFormat == 0 ? 2ull * U16(at) : U32(at);
            if (where < previous || where > T("glyf").length) return Fail("a glyph lies outside the table 'glyf'");
            // Entry g closes glyph g - 1, so the first entry only sets the starting point.
            if (g > 0 && where > previous && !CheckGlyph(g - 1, T("glyf").offset + previous, where - previous)) return false;
            previous = where;
        }
        return CheckComposites();
    }

    // Walks the outline the way stb does, so every point it reads is inside the glyph.
    bool CheckGlyph(std::uint64_t glyph, std::uint64_t at, std::uint64_t length) {
        if (length < 10) return Fail("a glyph is too short for its header");
        std::uint64_t end = at + length;
        auto contours = static_cast<std::int16_t>(U16(at));
        // The baker sizes a glyph's bitmap by this box: every point must lie inside it.
        Box box{S16(at + 2), S16(at + 4), S16(at + 6), S16(at + 8)};
        if (box.xMin > box.xMax || box.yMin > box.yMax) return Fail("a glyph's box is inside out");
        // Stored before the composite branch, so each composite in _parts also has a box for
        // CheckComposites to look up.
        _boxes[glyph] = box;
        if (contours < 0) return CheckComponents(glyph, at + 10, end);
        if (contours == 0) return true;
        std::uint64_t p = at + 10;
        // Covers the contour end points and the 2-byte instruction length that follows them.
        if (p + 2ull * contours + 2 > end) return Fail("a glyph's contours run past it");
        std::int64_t last = -1;
        for (int c = 0; c < contours; ++c) {
            std::int64_t e = U16(p + 2ull * c);
            // End points must rise strictly, since the last one gives the point count.
            if (e <= last) return Fail("a glyph's contours are out of order");
            last = e;
        }
        std::uint64_t points = static_cast<std::uint64_t>(last) + 1;
        p += 2ull * contours;
        // The instruction length may carry p past the glyph. There is at least one point to read,
        // so the flag loop notices at once.
        p += 2 + U16(p);  // the instructions
        std::vector<std::uint8_t> flags;
        flags.reserve(points);
        while (flags.size() < points) {
            if (p >= end) return Fail("a glyph's points run past it");
            std::uint8_t f = _b[p++];
            std::size_t repeat = 1;
            // Bit 8 means the next byte counts extra copies: a count of 3 yields four points.
            // Copies beyond the last point are dropped.
            if (f & 8) {
                if (p >= end) return Fail("a glyph's points run past it");
                repeat += _b[p++];
            }
            for (std::size_t k = 0; k < repeat && flags.size() < points; ++k) flags.push_back(f);
        }
        std::uint64_t coords = 0;
        for (std::uint8_t f : flags) {
            // A short delta takes one byte, an unchanged coordinate none, and anything else two.
            // Flag 34 (2 + 32) has a short x and an unchanged y, so it adds 1.
            coords += (f & 2) ? 1 : (f & 16) ? 0 : 2;
            coords += (f & 4) ? 1 : (f & 32) ? 0 : 2;
        }
        // Sums the coordinate bytes up front, so the loop below can read them without a test per
        // point.
        if (p + coords > end) return Fail("a glyph's points run past it");
        // The coordinates as stb adds them up: x deltas for every point, then y deltas.
        for (int axis = 0; axis < 2; ++axis) {
            const std::uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
            const int low = axis == 0 ? box.xMin : box.yMin, high = axis == 0 ? box.xMax : box.yMax;
            std::int32_t v = 0;
            for (std::uint8_t f : flags) {
                // For a short delta the other bit is the sign instead: byte 10 adds 10 when it is
                // set and subtracts 10 when it is clear.
                if (f & shortBit) {
                    std::int32_t d = _b[p++];
                    v += (f & sameBit) ? d : -d;
                } else if (!(f & sameBit)) {
                    v += S16(p);
                    p += 2;
                }
                // Narrowed to 16 bits, the width stb keeps its points in, so a sum that wraps is
                // judged by its wrapped value.
                auto point = static_cast<std::int16_t>(v);
                if (point < low || point > high) return Fail("a glyph's outline leaves its box");
            }
        }
        return true;
    }

    bool CheckComponents(std::uint64_t glyph, std::uint64_t p, std::uint64_t end) {
        for (bool more = true; more;) {
            if (p + 4 > end) return Fail("a composite glyph runs past its end");
            std::uint32_t flags = U16(p), part = U16(p + 2);
            // stb handles only offsets given as x and y, and asserts on anchor points.
            if (!(flags & 2)) return Fail("a composite glyph places a part by anchor points");
            if (part >= _numGlyphs) return Fail("a composite glyph uses a glyph that does not exist");
            p += 4;
            // Bytes after the flags and glyph index: two offsets as words or bytes, then one
            // scale, two scales or a full matrix. Flags 0x0B give 4 + 2 = 6. The branches below
            // test the scale bits in the same order, so they consume what was measured here.
            std::uint64_t extra = ((flags & 1) ? 4 : 2) + ((flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
            if (p + extra > end) return Fail("a composite glyph runs past its end");
            // The part's placement, read as stb reads it.
            Part placed{part};
            if (flags & 1) {
                placed.m[4] = S16(p), placed.m[5] = S16(p + 2);
                p += 4;
            } else {
                placed.m[4] = static_cast<std::int8_t>(_b[p]), placed.m[5] = static_cast<std::int8_t>(_b[p + 1]);
                p += 2;
            }
            // Fixed point with 14 fraction bits: 0x4000 is 1.0 and 0xC000 is -1.0.
            auto f2dot14 = [&](std::uint64_t at) { return static_cast<float>(S16(at)) / 16384.0f; };
            if (flags & 8) {
                placed.m[0] = placed.m[3] = f2dot14(p);
                p += 2;
            } else if (flags & 0x40) {
                placed.m[0] = f2dot14(p), placed.m[3] = f2dot14(p + 2);
                p += 4;
            } else if (flags & 0x80) {
                for (int k = 0; k < 4; ++k) placed.m[k] = f2dot14(p + 2u * static_cast<unsigned>(k));
                p += 8;
            }
            // Only recorded here, because a part may be a later glyph whose box isn't known yet.
            _parts[glyph].push_back(placed);
            more = flags & 0x20;
        }
        return true;
    }

    // stb reads the parts of a composite recursively: no cycles, and a shallow nesting.
    bool CheckComposites() {
        // Each part's box, moved as stb moves its points, must lie in the composite's box.
        for (const auto& [glyph, parts] : _parts) {
            const Box& outer = _boxes.at(glyph);
            for (const Part& part : parts) {
                auto inner = _boxes.find(part.glyph);
                if (inner == _boxes.end()) continue;  // an empty glyph draws nothing
                // The lengths of the matrix rows multiply the offset too. With a uniform scale of
                // 0.5 and an offset of 10, x = 100 lands at 0.5 * (50 + 10) = 30.
                float m = std::sqrt(part.m[0] * part.m[0] + part.m[1] * part.m[1]);
                float n = std::sqrt(part.m[2] * part.m[2] + part.m[3] * part.m[3]);
                const Box& b = inner->second;
                // The mapping is affine, so if the four corners fit, whatever lies between them
                // does too.
                for (int corner = 0; corner < 4; ++corner) {
                    float x = static_cast<float>(corner & 1 ? b.xMax : b.xMin), y = static_cast<float>(corner & 2 ? b.yMax : b.yMin);
                    float tx = m * (part.m[0] * x + part.m[2] * y + part.m[4]);
                    float ty = n * (part.m[1] * x + part.m[3] * y + part.m[5]);
                    // One unit of slack on each side absorbs rounding.
                    if (tx < static_cast<float>(outer.xMin) - 1.0f || tx > static_cast<float>(outer.xMax) + 1.0f ||
                        ty < static_cast<float>(outer.yMin) - 1.0f || ty > static_cast<float>(outer.yMax) + 1.0f)
                        return Fail("a composite glyph's part leaves its box");
                }
            }
        }
        std::map<std::uint64_t, int> depth;  // -1 while being walked
        // Returns how many composite levels lie at and below a glyph: 0 for a simple one, 1 for a
        // composite of simple ones. Meeting a glyph still marked -1 means a cycle and gives 1000,
        // which the limit of 8 rejects. The level test keeps this recursion itself shallow, and
        // stored depths spare shared parts a second walk.
        std::function<int(std::uint64_t, int)> walk = [&](std::uint64_t g, int level) -> int {
            auto it = _parts.find(g);
            if (it == _parts.end()) return 0;
            if (level > 8) return 1000;
            if (auto d = depth.find(g); d != depth.end()) return d->second < 0 ? 1000 : d->second;
            depth[g] = -1;
            int deepest = 0;
            for (const Part& part : it->second) deepest = std::max(deepest, walk(part.glyph, level + 1));
            return depth[g] = std::min(deepest + 1, 1000);
        };
        for (const auto& [glyph, parts] : _parts)
            if (walk(glyph, 0) > 8) return Fail("composite glyphs nest too deep or refer to themselves");
        return true;
    }

    // The encoding stb picks: the last Unicode one of the map.
    bool CheckCharacterMap() {
        const Table& cmap = T("cmap");
        if (cmap.length < 4) return Fail("the table 'cmap' is too short");
        std::uint64_t records = U16(cmap.offset + 2);
        if (cmap.length < 4 + 8 * records) return Fail("the character map's encodings run past its table");
        std::uint64_t chosen = 0;
        bool found = false;
        for (std::uint64_t i = 0; i < records; ++i) {
            std::uint64_t at = cmap.offset + 4 + 8 * i;
            std::uint32_t platform = U16(at), encoding = U16(at + 2);
            // No break on a match, so a later Unicode record replaces an earlier one.
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                chosen = U32(at + 4);
                found = true;
            }
        }
        if (!found) return Fail("the font has no Unicode character map");
        // The record's offset counts from the start of 'cmap'. Four bytes are enough to read the
        // format; each case then tests its own size.
        if (chosen + 4 > cmap.length) return Fail("the character map lies outside its table");
        std::uint64_t map = cmap.offset + chosen, left = cmap.length - chosen;
        switch (U16(map)) {
            case 0: return left >= 262 || Fail("the character map is cut short");
            // The 10-byte header is tested first because the entry count is read from inside it.
            case 6: return (left >= 10 && left >= 10 + 2ull * U16(map + 8)) || Fail("the character map is cut short");
            case 4: return CheckSegmentMap(map, left);
            case 12:
            case 13: return (left >= 16 && left >= 16 + 12ull * U32(map + 12)) || Fail("the character map is cut short");
            default: return Fail("unsupported character map format " + std::to_string(U16(map)));
        }
    }

    bool CheckSegmentMap(std::uint64_t map, std::uint64_t left) {
        if (left < 14) return Fail("the character map is cut short");
        std::uint64_t segments = U16(map + 6) / 2;
        if (segments == 0) return Fail("the character map has no segments");
        // A 14-byte header, four parallel arrays of 2-byte values, and 2 bytes of padding after
        // the first array.
        if (left < 16 + 8 * segments) return Fail("the character map's segments run past its table");
        // stb's binary search trusts these three fields, so they must be the exact ones.
        std::uint64_t range = 1;
        std::uint32_t selector = 0;
        while (range * 2 <= segments) {
            range *= 2;
            ++selector;
        }
        if (U16(map + 8) != 2 * range || U16(map + 10) != selector || U16(map + 12) != 2 * (segments - range))
            return Fail("the character map's search fields do not fit its segments");
        // The step of 4 * segments passes both the start codes and the deltas, which need no check
        // of their own.
        std::uint64_t ends = map + 14, starts = ends + 2 * segments + 2, ranges = starts + 4 * segments;
        for (std::uint64_t i = 0; i < segments; ++i) {
            std::uint32_t start = U16(starts + 2 * i), end = U16(ends + 2 * i), offset = U16(ranges + 2 * i);
            if (start > end) continue;  // stb never matches such a segment
            // A zero offset means the glyph comes from the delta alone, with no further read.
            if (offset == 0) continue;
            // The offset counts from its own position in the array. A segment from 65 to 90 needs
            // 2 * 25 + 2 = 52 bytes there.
            std::uint64_t first = ranges + 2 * i + offset, last = first + 2ull * (end - start) + 2;
            if (last > map + left) return Fail("a character map segment points past its table");
        }
        return true;
    }

    // Kerning is optional, so a missing table or one without subtables passes. Only the first
    // subtable is measured, the one stb reads: 18 bytes of headers and 6 per pair, so 100 pairs
    // need 618.
    bool CheckKerning() {
        auto it = _tables.find("kern");
        if (it == _tables.end()) return true;
        const Table& kern = it->second;
        if (kern.length < 4) return Fail("the table 'kern' is too short");
        if (U16(kern.offset + 2) < 1) return true;
        if (kern.length < 18) return Fail("the table 'kern' is too short");
        if (kern.length < 18 + 6ull * U16(kern.offset + 10)) return Fail("the kerning pairs run past their table");
        return true;
    }

    // A view, not a copy: the caller's bytes must outlive the checker.
    std::span<const std::uint8_t> _b;
    std::string& _error;
    std::map<std::string, Table> _tables;
    struct Box {
        int xMin, yMin, xMax, yMax;
    };
    struct Part {
        std::uint64_t glyph;
        float m[6] = {1, 0, 0, 1, 0, 0};  // 2 x 2 matrix, then the offset
    };
    std::map<std::uint64_t, Box> _boxes;                  // glyphs with an outline
    std::map<std::uint64_t, std::vector<Part>> _parts;    // composite glyph -> its parts
    std::uint64_t _numGlyphs = 0;
    std::uint32_t _locFormat = 0;
};

}  // namespace

// info is written only when the file passes, and error only when it fails.
bool ValidateFontFile(std::span<const std::uint8_t> bytes, FontFileInfo& info, std::string& error) {
    return Checker(bytes, error).Run(info);
}

}  // namespace Engine
