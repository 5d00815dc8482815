/*
 * Turns a label's string into positioned character quads and draws them. Parse makes one item per
 * shown character or sprite, Layout measures, breaks and places those items, ForceMeshUpdate keeps
 * the result, and Populate sends it to the draw list. A version number raised by Dirty tells the
 * item and preferred-size caches when they are stale, while the built mesh also depends on the
 * rectangle and the pixel size. The public readers and Populate call SyncLocaleFont before using
 * cached results, since a new font changes every measurement.
 */
#include "Engine/UI/Text.h"

#include <cmath>
#include <limits>

#include "Engine/Localization/Localization.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteSet.h"

namespace Engine {

namespace {

// The Unicode object replacement character, which lets a sprite take one place in the character
// list.
constexpr std::uint32_t SpriteCodepoint = 0xFFFC;

// Reads one UTF-8 character at i, which must be inside the string, and moves i past it. Malformed
// input gives U+FFFD and moves one byte, so the caller's loop always advances and can pick up
// again at the next valid lead byte.
std::uint32_t DecodeAt(const std::string& s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the number of bytes that follow: 110 means one, 1110 two,
    // 11110 three. A stray continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Rejects a sequence cut off by the end of the string: a three-byte lead at index 2 of a
    // 3-byte string needs index 4. The extra 1 lets a final ASCII byte through.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1u : 0u)) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1Fu) : extra == 2 ? (c & 0x0Fu) : (c & 0x07u);
    for (int k = 1; k <= extra; ++k) {
        auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Accepts # with six or eight hex digits and leaves out untouched on failure. Alpha stays 255 when
// it is not given, so #FF8000 becomes 255, 128, 0, 255 before the division.
bool ParseHexColor(const std::string& hex, glm::vec4& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        unsigned byte = 0;
        for (std::size_t j = 1 + k; j < 3 + k; ++j) {
            char ch = hex[j];
            unsigned d = (ch >= '0' && ch <= '9') ? static_cast<unsigned>(ch - '0')
                         : (ch >= 'a' && ch <= 'f') ? static_cast<unsigned>(ch - 'a' + 10)
                         : (ch >= 'A' && ch <= 'F') ? static_cast<unsigned>(ch - 'A' + 10)
                                                    : 99u;
            if (d > 15) return false;
            byte = byte * 16 + d;
        }
        v[k / 2] = byte;
    }
    out = glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
    return true;
}

}  // namespace

// The ampersand has to be escaped as well: a typed "&lt;" becomes "&amp;lt;", which Parse shows as
// "&lt;" again rather than as '<'.
std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

Text::Text() {
    _font = Font::Default(false);
    // The font just fetched already matches this count, so the first sync has nothing to do.
    _localeChanges = Localization::changeCount();
}

void Text::SyncLocaleFont() {
    // A label on the default font follows the language's script.
    if (!_followsLocale || _localeChanges == Localization::changeCount()) return;
    _localeChanges = Localization::changeCount();
    FontPtr font = Font::Default(false);
    // A language change that keeps the same font leaves the layout and caches valid.
    if (font != _font) {
        _font = std::move(font);
        Dirty(true);
    }
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Dirty(true);
}

void Text::SetFont(FontPtr regular, FontPtr bold) {
    // Otherwise the next locale change would replace the chosen font with the default one.
    _followsLocale = false;
    _font = std::move(regular);
    _boldFont = std::move(bold);
    Dirty(true);
}

// Walks the text once, with tags changing the current style and adding no item, apart from
// sprites. A tag that is not recognised falls through and is shown as ordinary characters.
void Text::Parse(std::vector<Item>& out) const {
    out.clear();
    // A stack, so that closing an inner colour returns to the outer one.
    std::vector<glm::vec4> colors;
    // Counters rather than flags: in "<b><b>x</b>y</b>" the y is still bold. Extra closing tags
    // stop at zero.
    int bold = 0, strike = 0;
    std::size_t i = 0;
    while (i < _text.size()) {
        int source = static_cast<int>(i);
        if (_rich && _text[i] == '<') {
            std::size_t close = _text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = _text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") ++bold;
                else if (tag == "/b") bold = std::max(0, bold - 1);
                else if (tag == "s") ++strike;
                else if (tag == "/s") strike = std::max(0, strike - 1);
                else if (tag == "/color") {
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.rfind("color=", 0) == 0) {
                    glm::vec4 c;
                    if (ParseHexColor(tag.substr(6), c)) colors.push_back(c);
                    else known = false;
                } else if (tag.rfind("sprite=", 0) == 0) {
                    char* end = nullptr;
                    long n = std::strtol(tag.c_str() + 7, &end, 10);
                    // The number must run to the end of the tag and must not be missing, so
                    // "sprite=2x" and "sprite=" stay visible as text.
                    known = end && *end == '\0' && tag.size() > 7;
                    if (known) {
                        out.push_back(Item{SpriteCodepoint, source, colors.empty() ? Colors::White : colors.back(), !colors.empty(),
                                           bold > 0, strike > 0, static_cast<int>(n)});
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        if (_rich && _text[i] == '&' && (_text.compare(i, 4, "&lt;") == 0 || _text.compare(i, 5, "&amp;") == 0)) {
            // Escaped by EscapeRichText: shown as typed, never read as a tag.
            bool lt = _text[i + 1] == 'l';
            // A sprite index of -1 marks an ordinary character.
            out.push_back(Item{lt ? std::uint32_t('<') : std::uint32_t('&'), source, colors.empty() ? Colors::White : colors.back(), !colors.empty(), bold > 0,
                               strike > 0, -1});
            i += lt ? 4 : 5;
            continue;
        }
        std::uint32_t cp = DecodeAt(_text, i);
        out.push_back(Item{cp, source, colors.empty() ? Colors::White : colors.back(), !colors.empty(), bold > 0, strike > 0, -1});
    }
}

const std::vector<Text::Item>& Text::Items() {
    // The versions start at 1 and 0, so the first call parses. Measuring and building then share
    // the same items until something changes.
    if (_itemsVersion != _version) {
        Parse(_items);
        _itemsVersion = _version;
    }
    return _items;
}

// Works in three passes: advances, line breaks, then positions. Entry k of info.characters always
// belongs to items[k]. Without a rectangle it stops after the breaks, which is enough for
// measuring and bakes no glyphs here.
float Text::Layout(const std::vector<Item>& items, float width, const Rect* place, int pixelSize, TextInfo& info) {
    info.characters.clear();
    info.lines.clear();
    info.bounds = {};
    if (!_font) return 0.0f;
    const float fs = _fontSize;
    const float lineHeight = _font->LineHeight(fs) * _lineSpacing;
    const float ascent = _font->Ascent(fs);
    auto fontFor = [&](bool bold, std::uint32_t cp) -> Font& {
        // Bold text uses the label's own bold font, then the default bold one, then the regular
        // font if neither exists.
        Font* f = (bold || _bold) && _boldFont ? _boldFont.get() : (bold || _bold) ? Font::Default(true).get() : _font.get();
        if (!f) f = _font.get();
        // A character the face lacks (a Japanese name in a Latin label) comes from another script's face.
        if (cp > 0x7F && !f->HasGlyph(cp)) {
            if (Font* other = Localization::FontWithGlyph(cp, bold || _bold).get()) return *other;
        }
        return *f;
    };
    const std::size_t n = items.size();
    info.characters.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Item& it = items[k];
        TextCharacter& ch = info.characters[k];
        ch.codepoint = it.cp;
        ch.sourceIndex = it.source;
        ch.bold = it.bold || _bold;
        ch.strike = it.strike;
        ch.colorOverride = it.colorOverride;
        ch.isSprite = it.sprite >= 0;
        for (auto& v : ch.vertices) v.color = it.color;
        if (ch.isSprite) {
            const Sprite* s = _spriteSet ? _spriteSet->Get(it.sprite) : nullptr;
            // A sprite is as tall as the font's ascent and keeps its proportions: with an ascent
            // of 12, a 32 by 16 sprite advances 24. A missing sprite takes no width.
            float h = ascent;
            ch.advance = s && s->size().y > 0.0f ? h * s->size().x / s->size().y : 0.0f;
        } else if (it.cp == '\n') {
            ch.advance = 0.0f;
        } else {
            Font& f = fontFor(it.bold, it.cp);
            ch.advance = f.Advance(it.cp, fs);
            // Kerning goes into the previous character's advance, so wrapping and placement need
            // no separate step for it. It applies within one face and weight, since a font's pairs
            // say nothing about another font's glyphs.
            if (k > 0 && !info.characters[k - 1].isSprite && info.characters[k - 1].bold == ch.bold &&
                &fontFor(items[k - 1].bold, items[k - 1].cp) == &f) {
                info.characters[k - 1].advance += f.Kerning(items[k - 1].cp, it.cp, fs);
            }
        }
    }
    // Greedy wrapping at spaces; a word longer than the line breaks where it must.
    const bool wrap = _wrap && width > 0.0f;
    // Trailing spaces and the newline stay in the line's range but not in its width; otherwise
    // they would push centred and right-aligned text to the left. A last before first makes an
    // empty line of zero width.
    auto pushLine = [&](int first, int last) {
        TextLine line;
        line.firstCharacter = first;
        line.lastCharacter = last;
        int end = last;
        while (end >= first && (info.characters[static_cast<std::size_t>(end)].codepoint == ' ' ||
                                info.characters[static_cast<std::size_t>(end)].codepoint == '\n')) {
            --end;
        }
        for (int k = first; k <= end; ++k) line.width += info.characters[static_cast<std::size_t>(k)].advance;
        info.lines.push_back(line);
    };
    int start = 0, lastSpace = -1;
    float x = 0.0f;
    for (int k = 0; k < static_cast<int>(n); ++k) {
        TextCharacter& ch = info.characters[static_cast<std::size_t>(k)];
        // The newline belongs to the line it ends, and the next line starts after it.
        if (ch.codepoint == '\n') {
            pushLine(start, k);
            start = k + 1;
            lastSpace = -1;
            x = 0.0f;
            continue;
        }
        // Spaces may hang over the edge and never start a break. k > start keeps at least one
        // character on every wrapped line, however narrow the width, and the small tolerance
        // absorbs float rounding when the width equals the measured text.
        if (wrap && ch.codepoint != ' ' && x + ch.advance > width + 1e-3f && k > start) {
            if (lastSpace >= start) {
                // The space stays on the upper line and the unfinished word moves down. With
                // advances of 10 and a width of 40, "ab cd" overflows at d: the first line takes
                // "ab " and the next starts at c.
                pushLine(start, lastSpace);
                start = lastSpace + 1;
            } else {
                pushLine(start, k - 1);
                start = k;
            }
            lastSpace = -1;
            x = 0.0f;
            // The part of the word already passed now counts towards the new line; in that example
            // x restarts at 10 before d is added.
            for (int j = start; j < k; ++j) x += info.characters[static_cast<std::size_t>(j)].advance;
        }
        x += ch.advance;
        if (ch.codepoint == ' ') lastSpace = k;
    }
    // Closes the last line. Empty text still gets one line, so it has a height, and a final
    // newline opens an empty line: "a\n" makes two.
    if (start < static_cast<int>(n) || info.lines.empty() || (n > 0 && info.characters[n - 1].codepoint == '\n')) {
        pushLine(start, static_cast<int>(n) - 1);
    }
    float height = lineHeight * static_cast<float>(info.lines.size());
    if (!place) return height;

    // Place the lines in the rectangle and make the glyph quads.
    const float ax = AnchorX(_alignment), ay = AnchorYDown(_alignment);
    // Local y grows upwards. The spare height is shared out by ay: a 40-unit block in a 100-unit
    // rectangle with ay at 0.5 starts 30 below the top edge.
    const float top = place->yMax() - (place->height - height) * ay;
    // Glyph boxes are in baked pixels: a size of 14 baked at 28 pixels scales them by 0.5.
    const float unitsPerPixel = fs / static_cast<float>(std::max(pixelSize, 1));
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t li = 0; li < info.lines.size(); ++li) {
        TextLine& line = info.lines[li];
        line.baseline = top - ascent - lineHeight * static_cast<float>(li);
        float pen = place->xMin() + (place->width - line.width) * ax;
        for (int k = line.firstCharacter; k <= line.lastCharacter; ++k) {
            TextCharacter& ch = info.characters[static_cast<std::size_t>(k)];
            ch.line = static_cast<int>(li);
            ch.baseline = line.baseline;
            ch.origin = {pen, line.baseline};
            glm::vec2 bl(0.0f), tr(0.0f), uvLo(0.0f), uvHi(0.0f);
            if (ch.isSprite) {
                const Sprite* s = _spriteSet ? _spriteSet->Get(items[static_cast<std::size_t>(k)].sprite) : nullptr;
                if (s) {
                    float bottom = _font->Descent(fs) * 0.25f;
                    bl = {pen, line.baseline + bottom};
                    tr = {pen + ch.advance, line.baseline + bottom + ascent};
                    uvLo = s->uvMin();
                    uvHi = s->uvMax();
                    ch.texture = s->texture;
                    ch.isVisible = true;
                }
            } else if (ch.codepoint != ' ' && ch.codepoint != '\n') {
                const BakedGlyph& g = fontFor(ch.bold, ch.codepoint).Glyph(ch.codepoint, pixelSize);
                // A glyph without a texture draws nothing, but the pen still moves by its advance.
                if (g.texture != 0) {
                    bl = ch.origin + g.boxMin * unitsPerPixel;
                    tr = ch.origin + g.boxMax * unitsPerPixel;
                    uvLo = g.uvMin;
                    uvHi = g.uvMax;
                    ch.texture = g.texture;
                    ch.isVisible = true;
                }
            }
            ch.vertices[0].position = bl;
            ch.vertices[1].position = {bl.x, tr.y};
            ch.vertices[2].position = tr;
            ch.vertices[3].position = {tr.x, bl.y};
            ch.vertices[0].uv = uvLo;
            ch.vertices[1].uv = {uvLo.x, uvHi.y};
            ch.vertices[2].uv = uvHi;
            ch.vertices[3].uv = {uvHi.x, uvLo.y};
            // Hidden characters keep a quad at the origin, which must not stretch the bounds.
            if (ch.isVisible) {
                lo = glm::min(lo, bl);
                hi = glm::max(hi, tr);
            }
            pen += ch.advance;
        }
    }
    // With nothing visible, lo is still above hi and the bounds stay empty.
    if (lo.x <= hi.x) info.bounds = Rect::MinMax(lo, hi);
    return height;
}

// Rebuilds everything that is drawn, discarding vertex changes made through textInfo.
void Text::ForceMeshUpdate() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Before the first draw the on-screen scale is unknown, so one unit is taken as one pixel.
    int pixelSize = _pixelSize > 0 ? _pixelSize : static_cast<int>(std::lround(_fontSize));
    const auto& items = Items();
    Layout(items, r.width, &r, pixelSize, _info);
    _mesh = _info.characters;
    _strikes.clear();
    const float fs = _fontSize;
    // Joins neighbouring struck characters on one line into a single bar, which also covers the
    // spaces between them. The bar takes the colour of its first character.
    for (std::size_t k = 0; k < _mesh.size();) {
        if (!_mesh[k].strike || _mesh[k].codepoint == '\n') {
            ++k;
            continue;
        }
        std::size_t j = k;
        while (j + 1 < _mesh.size() && _mesh[j + 1].strike && _mesh[j + 1].line == _mesh[k].line && _mesh[j + 1].codepoint != '\n') ++j;
        // At a font size of 20 the bar runs from 5.6 to 7 units above the baseline.
        float y = _mesh[k].baseline + fs * 0.28f;
        _strikes.push_back({{_mesh[k].origin.x, y}, {_mesh[j].origin.x + _mesh[j].advance, y + fs * 0.07f},
                            _mesh[k].vertices[0].color, _mesh[k].colorOverride});
        k = j + 1;
    }
    // Kept so that later calls can tell whether the rectangle or pixel size has moved on since
    // this build.
    _builtRect = r;
    _builtPixelSize = pixelSize;
    _dirty = false;
}

// The reference can be edited, but edits reach the screen once UpdateVertexData copies them, and
// they last until the next rebuild.
TextInfo& Text::textInfo() {
    SyncLocaleFont();
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (_dirty || !(r == _builtRect)) ForceMeshUpdate();
    return _info;
}

// Strike bars are not rebuilt here, so they stay where the last build put them.
void Text::UpdateVertexData() { _mesh = _info.characters; }

std::string Text::parsedText() {
    SyncLocaleFont();
    std::string out;
    for (const Item& it : Items()) {
        // Sprites have no text form and are left out; newlines are kept.
        if (it.sprite < 0) AppendUtf8(out, it.cp);
    }
    return out;
}

float Text::preferredWidth() {
    SyncLocaleFont();
    if (_prefWidthVersion != _version) {
        bool wrap = _wrap;
        // Set directly instead of through SetWrapping, which would raise the version and make
        // every cache stale.
        _wrap = false;
        // Measuring into the scratch info leaves the characters on display untouched.
        Layout(Items(), 0.0f, nullptr, 0, _scratch);
        _wrap = wrap;
        float w = 0.0f;
        for (auto& l : _scratch.lines) w = std::max(w, l.width);
        _prefWidth = w;
        _prefWidthVersion = _version;
    }
    return _prefWidth;
}

float Text::GetPreferredHeight(float width) {
    SyncLocaleFont();
    // The height depends on the wrapping width as well, so a new width measures again even when
    // the text is the same.
    if (_prefHeightVersion != _version || _prefHeightFor != width) {
        _prefHeight = Layout(Items(), width, nullptr, 0, _scratch);
        _prefHeightVersion = _version;
        _prefHeightFor = width;
    }
    return _prefHeight;
}

// Uses the rectangle's current width, so a layout has to settle widths before it asks for heights.
float Text::preferredHeight() {
    RectTransform* rt = rectTransform();
    return GetPreferredHeight(rt ? rt->rect().width : 0.0f);
}

float Text::preferredSize(Axis axis) const {
    // The interface is const, but measuring may refresh the font and fill the caches.
    auto* self = const_cast<Text*>(this);
    return axis == Axis::Horizontal ? self->preferredWidth() : self->preferredHeight();
}

void Text::Populate(UIDrawList& list, const glm::mat4& m, float groupAlpha) {
    glm::vec4 base = DrawColor(groupAlpha);
    // The label's alpha scales every colour below, including tag colours and sprites, so at zero
    // nothing could show.
    if (base.w <= 0.0f || _text.empty()) return;
    SyncLocaleFont();
    // The length of the transformed x axis is the scale on screen. Baking at that size keeps
    // glyphs sharp: a font size of 14 at scale 1.5 bakes at 21 pixels.
    float scale = glm::length(glm::vec3(m[0]));
    _pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // _pixelSize must be set before this, because ForceMeshUpdate reads it. A change of scale
    // therefore also rebuilds the characters.
    if (_dirty || !(r == _builtRect) || _pixelSize != _builtPixelSize) ForceMeshUpdate();
    // A tag colour replaces the label's colour but still fades with its alpha; other colours are
    // multiplied by it.
    auto tintOf = [&](const glm::vec4& c, bool override) {
        return override ? glm::vec4(c.x, c.y, c.z, c.w * base.w) : c * base;
    };
    for (const TextCharacter& ch : _mesh) {
        if (!ch.isVisible) continue;
        UIVertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = glm::vec2(m * glm::vec4(ch.vertices[i].position, 0.0f, 1.0f));
            v[i].uv = ch.vertices[i].uv;
            // Sprites keep their own colours and take just the fade.
            v[i].color = ch.isSprite ? glm::vec4(1.0f, 1.0f, 1.0f, ch.vertices[i].color.w * base.w) : tintOf(ch.vertices[i].color, ch.colorOverride);
        }
        list.AddQuad(ch.texture, v);
    }
    if (!_strikes.empty() && _font) {
        // Bars are plain quads that sample the font's white texel, added after the characters so
        // that they come later in the list.
        glm::vec2 uv = _font->whiteUv();
        for (const auto& s : _strikes) AddQuad(list, _font->whiteTexture(), m, s.lo, s.hi, uv, uv, tintOf(s.color, s.colorOverride));
    }
}

}  // namespace Engine
