// A text label: wrapped and aligned in its rectangle, with a rich-text subset
// (<color=#RRGGBB[AA]>, <b>, <s>, <sprite=N> from a sprite set; "&lt;" and "&amp;"
// show '<' and '&'). Its characters are
// open for effects: read textInfo(), change the vertices, then UpdateVertexData().
// Any change of text, size, style or rectangle builds the characters afresh.
#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine {

class SpriteSet;

// Text from outside (a player's name) made safe for a rich-text label: '<' and '&'
// are escaped, so it shows as typed and opens no tag.
std::string EscapeRichText(std::string_view text);

struct TextCharacter {
    std::uint32_t codepoint = 0;
    int sourceIndex = 0;  // byte offset in the text
    bool isVisible = false;
    bool isSprite = false;
    bool colorOverride = false;  // a <color> tag: its colour replaces the label's
    bool bold = false;
    bool strike = false;
    int line = 0;
    float baseline = 0.0f;  // local y of the line's baseline
    glm::vec2 origin{0.0f};  // pen position
    float advance = 0.0f;
    TextureId texture = 0;
    UIVertex vertices[4];  // local units: bottom-left, top-left, top-right, bottom-right
};

struct TextLine {
    int firstCharacter = 0;
    int lastCharacter = -1;  // inclusive
    float width = 0.0f;
    float baseline = 0.0f;
};

struct TextInfo {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    int lineCount() const { return static_cast<int>(lines.size()); }
    Rect bounds;  // of the visible characters, local units
};

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { Dirty(_fontSize != s); _fontSize = s; }
    // The default font until SetFont; it follows the selected locale's script.
    const FontPtr& font() const { return _font; }
    void SetFont(FontPtr regular, FontPtr bold = nullptr);
    bool followsLocaleFont() const { return _followsLocale; }
    bool bold() const { return _bold; }
    void SetBold(bool b) { Dirty(_bold != b); _bold = b; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { Dirty(_alignment != a); _alignment = a; }
    bool wrapping() const { return _wrap; }
    void SetWrapping(bool w) { Dirty(_wrap != w); _wrap = w; }
    bool richText() const { return _rich; }
    void SetRichText(bool r) { Dirty(_rich != r); _rich = r; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { Dirty(_lineSpacing != s); _lineSpacing = s; }
    const SpriteSet* spriteSet() const { return _spriteSet; }
    void SetSpriteSet(const SpriteSet* set) { Dirty(_spriteSet != set); _spriteSet = set; }

    // Sizes the text wants: one line's width unwrapped, and the height at the current width.
    float preferredWidth();
    float preferredHeight();
    float GetPreferredHeight(float width);

    // The characters as laid out now (built when stale).
    TextInfo& textInfo();
    void ForceMeshUpdate();
    // Draw the characters' current vertices from now on (until the next rebuild).
    void UpdateVertexData();
    // The text without tags, as shown.
    std::string parsedText();

    void Populate(UIDrawList& list, const glm::mat4& toScreen, float groupAlpha) override;

    void CalculateLayoutInput(Axis) override {}
    float minSize(Axis) const override { return 0.0f; }
    float preferredSize(Axis axis) const override;
    float flexibleSize(Axis) const override { return -1.0f; }

private:
    struct Item {
        std::uint32_t cp;
        int source;
        glm::vec4 color;
        bool colorOverride, bold, strike;
        int sprite;
    };
    void Dirty(bool changed) {
        if (changed) {
            _dirty = true;
            ++_version;
        }
    }
    const std::vector<Item>& Items();
    void SyncLocaleFont();
    void Parse(std::vector<Item>& out) const;
    // Lays out into info for a width (wrapping) and rectangle; returns the block height.
    float Layout(const std::vector<Item>& items, float width, const Rect* place, int pixelSize, TextInfo& info);

    std::string _text;
    FontPtr _font;
    FontPtr _boldFont;
    bool _followsLocale = true;
    unsigned _localeChanges = 0;
    float _fontSize = 14.0f;
    bool _bold = false;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _rich = true;
    float _lineSpacing = 1.0f;
    const SpriteSet* _spriteSet = nullptr;

    bool _dirty = true;
    Rect _builtRect;
    int _builtPixelSize = 0;
    int _pixelSize = 0;
    TextInfo _info;
    std::vector<TextCharacter> _mesh;  // what is drawn
    struct Decoration {
        glm::vec2 lo, hi;
        glm::vec4 color;
        bool colorOverride;
    };
    std::vector<Decoration> _strikes;
    std::vector<Item> _items;
    std::uint64_t _version = 1;
    std::uint64_t _itemsVersion = 0;
    std::uint64_t _prefWidthVersion = 0, _prefHeightVersion = 0;
    float _prefWidth = 0.0f, _prefHeight = 0.0f, _prefHeightFor = -1.0f;
    TextInfo _scratch;
};

}  // namespace Engine
