// A TrueType face with a glyph atlas baked on demand by stb_truetype. Metrics are in
// canvas units for a font size (the em size); glyphs are rasterized at the pixel size
// they are drawn at, so text stays sharp under any canvas scale. Every atlas page keeps
// a white block at its corner for underlines and strike lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/UI/UIGeometry.h"
#include "Engine/UI/UITexture.h"

namespace Engine {

struct BakedGlyph {
    TextureId texture = 0;
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // uvMin at the bottom-left of the glyph
    glm::vec2 boxMin{0.0f}, boxMax{0.0f};  // canvas units at the baked size, from the pen (y up)
    int pixelSize = 0;
};

class Font {
public:
    ~Font();
    // A file that cannot be read or fails the font check is logged and the shipped font
    // is used instead (null only when that fails too).
    static std::shared_ptr<Font> Load(const std::string& path);
    // Null with the reason when the file cannot be read or fails the font check.
    static std::shared_ptr<Font> TryLoad(const std::string& path, std::string& error);
    // The selected locale's font; else DejaVu Sans, regular or bold: the shipped copy
    // in Assets/Fonts, else the system's.
    static std::shared_ptr<Font> Default(bool bold = false);

    const std::string& path() const { return _path; }
    bool HasGlyph(std::uint32_t codepoint) const;
    float Ascent(float size) const { return _ascent * Scale(size); }
    float Descent(float size) const { return _descent * Scale(size); }  // negative
    float LineHeight(float size) const { return (_ascent - _descent + _lineGap) * Scale(size); }
    float Advance(std::uint32_t codepoint, float size) const;
    float Kerning(std::uint32_t left, std::uint32_t right, float size) const;

    // The glyph rasterized at pixelSize, its box scaled to fontSize canvas units.
    const BakedGlyph& Glyph(std::uint32_t codepoint, int pixelSize);
    // UV of the white block of the atlas page the glyphs use.
    TextureId whiteTexture() const;
    glm::vec2 whiteUv() const;
    const std::vector<TextureId>& pages() const { return _pages; }

private:
    Font() = default;
    float Scale(float size) const;
    int GlyphIndex(std::uint32_t codepoint) const;
    bool Place(int w, int h, int& x, int& y);
    void NewPage();

    std::string _path;
    std::vector<unsigned char> _data;
    struct Info;
    std::unique_ptr<Info> _info;
    float _ascent = 0.0f, _descent = 0.0f, _lineGap = 0.0f;
    int _numGlyphs = 0;
    mutable std::unordered_map<std::uint32_t, int> _indices;
    mutable std::unordered_map<std::uint32_t, float> _advances;
    std::unordered_map<std::uint64_t, BakedGlyph> _glyphs;
    std::vector<TextureId> _pages;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

using FontPtr = std::shared_ptr<Font>;

// Decodes UTF-8 (bad bytes become U+FFFD).
std::vector<std::uint32_t> DecodeUtf8(const std::string& text);
void AppendUtf8(std::string& out, std::uint32_t codepoint);

}  // namespace Engine
