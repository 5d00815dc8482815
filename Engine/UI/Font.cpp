/*
 * Loads a TrueType face, answers metric queries in units of a requested size, bakes glyph bitmaps
 * into atlas pages, and converts between UTF-8 and code points. TryLoad does the loading; Load and
 * Default add fallbacks on top of it. A code point becomes a glyph index through GlyphIndex, which
 * the metric calls and Glyph share. Glyph asks Place for room on the newest page, and Place opens
 * another through NewPage when that page is full. Lookups are cached per font, so the file's
 * tables are consulted once per code point or baked size.
 */
#include "Engine/UI/Font.h"

#include <filesystem>

#include <stb_truetype.h>

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Files.h"
#include "Engine/UI/FontFile.h"

namespace Engine {

namespace {

constexpr int PageSize = 1024;
constexpr int WhiteSize = 4;
// A blank texel to the right of and below each glyph, so that filtered sampling at its edge
// doesn't pick up a neighbour.
constexpr int Padding = 1;

}  // namespace

// Kept behind a pointer so that the header needs no stb include. The destructor is therefore
// defined in this file, where the type is complete.
struct Font::Info {
    stbtt_fontinfo font;
};

Font::~Font() {
    for (TextureId id : _pages) UITextures::Release(id);
}

std::shared_ptr<Font> Font::TryLoad(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!Files::ReadAll(path, bytes, &error)) return nullptr;
    FontFileInfo file;
    if (!ValidateFontFile(bytes, file, error)) return nullptr;
    // The constructor is private, so std::make_shared can't reach it.
    std::shared_ptr<Font> f(new Font());
    f->_path = path;
    f->_data.assign(bytes.begin(), bytes.end());
    f->_numGlyphs = file.numGlyphs;
    f->_info = std::make_unique<Info>();
    // stb keeps a pointer into _data rather than a copy, so _data must be filled before this call
    // and must not be resized afterwards.
    if (!stbtt_InitFont(&f->_info->font, f->_data.data(), file.offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    // NOTE: kerning comes from the checked 'kern' table only; stb's GPOS reader trusts
    // every offset in the file.
    f->_info->font.gpos = 0;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->_info->font, &ascent, &descent, &gap);
    f->_ascent = static_cast<float>(ascent);
    f->_descent = static_cast<float>(descent);
    f->_lineGap = static_cast<float>(gap);
    // Opens the first page at once, since whiteTexture takes the front of _pages. _path has to be
    // set by now because it names the texture.
    f->NewPage();
    return f;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::string error;
    if (auto f = TryLoad(path, error)) return f;
    Log::Error("Font not loaded from " + path + ": " + error + "; using the shipped font instead");
    auto fallback = Default();
    // The shipped font itself may be what failed.
    return fallback && fallback->_path != path ? fallback : nullptr;
}

// Regular and bold have separate slots. A successful load stays in keep, so later calls return the
// same object through slot. When neither candidate loads the result is null, and the next call
// tries the files again.
std::shared_ptr<Font> Font::Default(bool bold) {
    // The selected language's script decides first (a CJK locale needs its own face).
    if (auto localeFont = Localization::SelectedFont(bold)) return localeFont;
    static std::weak_ptr<Font> cache[2];
    auto& slot = cache[bold ? 1 : 0];
    if (auto f = slot.lock()) return f;
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::shared_ptr<Font> f;
    for (const std::string& path : {Paths::AssetsPath() + "/Fonts/" + file, std::string("/usr/share/fonts/truetype/dejavu/") + file}) {
        // The error_code overload makes a failed lookup count as absent instead of throwing.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        std::string error;
        f = TryLoad(path, error);
        if (f) break;
        Log::Error("Font not loaded from " + path + ": " + error);
    }
    // Kept alive for the run: labels come and go with screens.
    static std::shared_ptr<Font> keep[2];
    keep[bold ? 1 : 0] = f;
    slot = f;
    return f;
}

// Font units to pixels: with 2048 units per em and size 16 the factor is 1/128, so an advance of
// 1024 units becomes 8.
float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&_info->font, size); }

// Index 0 is the font's missing-glyph shape, which is also what HasGlyph tests for. Misses are
// cached like hits.
int Font::GlyphIndex(std::uint32_t cp) const {
    auto it = _indices.find(cp);
    if (it != _indices.end()) return it->second;
    int index = stbtt_FindGlyphIndex(&_info->font, static_cast<int>(cp));
    if (index < 0 || index >= _numGlyphs) index = 0;  // a map entry past the glyphs: missing
    _indices[cp] = index;
    return index;
}

bool Font::HasGlyph(std::uint32_t cp) const { return GlyphIndex(cp) != 0; }

float Font::Advance(std::uint32_t cp, float size) const {
    auto it = _advances.find(cp);
    float units;
    if (it != _advances.end()) {
        // The cache holds unscaled units, so one entry serves each size.
        units = it->second;
    } else {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&_info->font, GlyphIndex(cp), &advance, &bearing);
        units = static_cast<float>(advance);
        _advances[cp] = units;
    }
    return units * Scale(size);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, float size) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&_info->font, GlyphIndex(left), GlyphIndex(right))) * Scale(size);
}

void Font::NewPage() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(PageSize) * PageSize, 0);
    for (int y = 0; y < WhiteSize; ++y) {
        for (int x = 0; x < WhiteSize; ++x) pixels[static_cast<std::size_t>(y * PageSize + x)] = 255;
    }
    _pages.push_back(UITextures::Create(_path + " glyphs", PageSize, PageSize, TextureFormat::Alpha8, std::move(pixels)));
    _shelfX = WhiteSize + Padding;
    _shelfY = 0;
    _shelfHeight = WhiteSize;
}

TextureId Font::whiteTexture() const { return _pages.front(); }
// The centre of the 4 x 4 block, 2/1024 on both axes, so that filtering blends only white texels.
// NewPage writes the block at the same spot on each page.
glm::vec2 Font::whiteUv() const { return glm::vec2(WhiteSize * 0.5f / PageSize); }

// Shelf packing: glyphs go left to right, and a shelf is as tall as its tallest glyph. On a fresh
// page a 20 x 30 glyph lands at (5, 0), the next one starts at x = 26, and the next shelf at y =
// 31. Returns false for a glyph too large for a page.
bool Font::Place(int w, int h, int& x, int& y) {
    if (w + Padding > PageSize || h + Padding > PageSize) return false;
    if (_shelfX + w + Padding > PageSize) {
        _shelfY += _shelfHeight + Padding;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h + Padding > PageSize) {
        NewPage();
        return Place(w, h, x, y);
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + Padding;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

const BakedGlyph& Font::Glyph(std::uint32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    // The clamped size is at most 256, so it fits the low 16 bits and can't collide with the code
    // point above them.
    std::uint64_t key = (static_cast<std::uint64_t>(cp) << 16) | static_cast<std::uint64_t>(pixelSize);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    BakedGlyph g;
    g.pixelSize = pixelSize;
    int index = GlyphIndex(cp);
    float scale = Scale(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_info->font, index, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    int px = 0, py = 0;
    // A blank glyph such as a space, or one that can't be placed, keeps texture 0 and is cached
    // that way.
    if (w > 0 && h > 0 && Place(w, h, px, py)) {
        // Read after Place, which may just have added the page that holds the spot.
        TextureId page = _pages.back();
        TextureData* tex = UITextures::Edit(page);
        stbtt_MakeGlyphBitmap(&_info->font, tex->pixels.data() + py * PageSize + px, w, h, PageSize, scale, scale, index);
        tex->version++;
        g.texture = page;
        // Bitmap rows run downwards from y0 (stb's y grows down); flip to y up.
        g.boxMin = glm::vec2(static_cast<float>(x0), static_cast<float>(-y1));
        g.boxMax = glm::vec2(static_cast<float>(x1), static_cast<float>(-y0));
        g.uvMin = glm::vec2(static_cast<float>(px), static_cast<float>(py + h)) / static_cast<float>(PageSize);
        g.uvMax = glm::vec2(static_cast<float>(px + w), static_cast<float>(py)) / static_cast<float>(PageSize);
    }
    // References into an unordered_map survive rehashing, so the returned glyph stays valid as
    // more are baked.
    return _glyphs.emplace(key, g).first->second;
}

std::vector<std::uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    std::size_t i = 0, n = text.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes. C3 A9 has one: 3 from the lead,
        // then (3 << 6) | 0x29 = 0xE9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= n) { ok = false; break; }
            auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips only the lead byte, so decoding resumes at the next one: E2 82 41 gives two
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Each continuation byte carries six bits, lowest last: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace Engine
