#include <gtest/gtest.h>

#include "Engine/UI/SpriteSet.h"
#include "UI/UITestSupport.h"

using namespace Engine;

namespace {

class UITextTest : public TestSupport::UIFixture {
protected:
    Text* Label(const std::string& text, glm::vec2 size, float fontSize = 20.0f) {
        auto* t = Box("Label", Root(), {0, 0}, size)->gameObject()->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(text);
        return t;
    }
};

TEST_F(UITextTest, TheFontCoversTheScriptsWeShip) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    ASSERT_TRUE(Font::Default(true));
    // Latin-1, Latin Extended-A, Cyrillic, Greek, and the bullet of the changelog.
    for (std::uint32_t cp : {0x00E9u, 0x00DFu, 0x0142u, 0x0151u, 0x0416u, 0x044Fu, 0x03A9u, 0x03B1u, 0x2022u}) {
        EXPECT_TRUE(font->HasGlyph(cp)) << std::hex << cp;
        EXPECT_GT(font->Advance(cp, 20.0f), 0.0f);
        EXPECT_NE(font->Glyph(cp, 20).texture, 0u);
    }
    EXPECT_FALSE(font->HasGlyph(0x4E2D));  // no CJK in this face
}

TEST_F(UITextTest, WrapsAtSpacesAndReportsItsPreferredHeight) {
    Text* t = Label("Sail to the northern island before the storm", {150, 300});
    TextInfo& info = t->textInfo();
    ASSERT_GT(info.lineCount(), 1);
    float line = t->font()->LineHeight(20.0f);
    EXPECT_NEAR(t->preferredHeight(), line * info.lineCount(), 1e-3f);
    for (const TextLine& l : info.lines) {
        EXPECT_LE(l.width, 150.0f + 1e-3f);
        // Lines break at spaces: none starts with one.
        EXPECT_NE(info.characters[static_cast<std::size_t>(l.firstCharacter)].codepoint, static_cast<std::uint32_t>(' '));
    }
    // Unwrapped it is one line as wide as its preferred width.
    t->SetWrapping(false);
    EXPECT_EQ(t->textInfo().lineCount(), 1);
    EXPECT_GT(t->preferredWidth(), 150.0f);
    EXPECT_NEAR(t->GetPreferredHeight(1000.0f), line, 1e-3f);
    // Explicit line breaks, and a word longer than the line breaks inside.
    t->SetWrapping(true);
    t->SetText("a\nb\n\nc");
    EXPECT_EQ(t->textInfo().lineCount(), 4);
    t->SetText("Supercalifragilisticexpialidocious");
    EXPECT_GT(t->textInfo().lineCount(), 1);
}

TEST_F(UITextTest, AlignmentPlacesLinesInTheRectangle) {
    Text* t = Label("Hi", {200, 100});
    struct Case {
        TextAnchor anchor;
        float xFromLeft;  // of the line start, as a share of the free width
        float yDown;      // of the block top, as a share of the free height
    } cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerRight, 1, 1}};
    for (const auto& c : cases) {
        t->SetAlignment(c.anchor);
        TextInfo& info = t->textInfo();
        Rect r = t->rectTransform()->rect();
        float freeW = r.width - info.lines[0].width;
        float freeH = r.height - t->font()->LineHeight(20.0f);
        EXPECT_NEAR(info.characters[0].origin.x, r.xMin() + freeW * c.xFromLeft, 1e-3f);
        float top = info.lines[0].baseline + t->font()->Ascent(20.0f);
        EXPECT_NEAR(top, r.yMax() - freeH * c.yDown, 1e-3f);
    }
}

TEST_F(UITextTest, RichTextColoursBoldStrikeAndInlineSprites) {
    TextureId tex = UITextures::Create("icons", 64, 32, TextureFormat::RGBA8);
    SpriteSet icons({MakeSprite(tex, {0, 0, 32, 32}, {}, "Key"), MakeSprite(tex, {32, 0, 32, 32}, {}, "Coin")});
    Text* t = Label("<color=#FF000080>12</color><sprite=1> <b>B</b><s>x</s><unknown>", {400, 50});
    t->SetSpriteSet(&icons);
    t->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(t->parsedText(), std::string("12 Bx<unknown>"));
    TextInfo& info = t->textInfo();
    ASSERT_EQ(info.characters.size(), 15u);
    EXPECT_TRUE(info.characters[0].colorOverride);
    EXPECT_NEAR(info.characters[0].vertices[0].color.w, 128.0f / 255.0f, 1e-4f);
    const TextCharacter& coin = info.characters[2];
    EXPECT_TRUE(coin.isSprite);
    EXPECT_TRUE(coin.isVisible);
    EXPECT_EQ(coin.texture, tex);
    EXPECT_NEAR(coin.advance, t->font()->Ascent(20.0f), 1e-3f);  // square icon, as tall as the ascent
    EXPECT_TRUE(info.characters[4].bold);
    EXPECT_FALSE(info.characters[3].bold);
    EXPECT_TRUE(info.characters[5].strike);
    EXPECT_EQ(info.characters[6].codepoint, static_cast<std::uint32_t>('<'));

    UIDrawList list;
    Layout();
    canvas->Populate(list);
    // 2 digits, the icon, B, x, 9 literal characters, and one strike line.
    EXPECT_EQ(list.quadCount(), 15u);
    // Tagged colour replaces the label's; untagged glyphs take the label's colour.
    const auto& v = list.vertices();
    EXPECT_EQ(v[0].color, glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(v[3 * 4].color, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    // A sprite of a set index that does not exist takes no room.
    t->SetText("a<sprite=7>b");
    EXPECT_FALSE(t->textInfo().characters[1].isVisible);
    EXPECT_FLOAT_EQ(t->textInfo().characters[1].advance, 0.0f);
}

TEST_F(UITextTest, CharacterVerticesCanBeChangedAndPushedBack) {
    Text* t = Label("wave", {300, 50});
    Layout();
    TextInfo& info = t->textInfo();
    for (auto& ch : info.characters) {
        for (auto& v : ch.vertices) v.position.y += 10.0f;
    }
    UIDrawList before;
    canvas->Populate(before);
    t->UpdateVertexData();
    UIDrawList after;
    canvas->Populate(after);
    ASSERT_EQ(before.quadCount(), 4u);
    ASSERT_EQ(after.quadCount(), 4u);
    EXPECT_NEAR(after.vertices()[0].position.y - before.vertices()[0].position.y, 10.0f, 1e-3f);
    // Changing the text builds the characters afresh.
    t->SetText("wave!");
    UIDrawList rebuilt;
    canvas->Populate(rebuilt);
    EXPECT_NEAR(rebuilt.vertices()[0].position.y, before.vertices()[0].position.y, 1e-3f);
    EXPECT_GT(t->textInfo().bounds.width, 0.0f);
}

TEST_F(UITextTest, GlyphsAreBakedAtTheCanvasPixelSize) {
    canvas->SetConstantScaleFactor(2.0f);
    Text* t = Label("A", {100, 50}, 16.0f);
    Layout();
    UIDrawList list;
    canvas->Populate(list);
    ASSERT_EQ(list.quadCount(), 1u);
    const BakedGlyph& big = t->font()->Glyph('A', 32);
    float h = list.vertices()[1].position.y - list.vertices()[0].position.y;
    EXPECT_NEAR(h, big.boxMax.y - big.boxMin.y, 1e-3f);  // one texel per pixel
}

TEST_F(UITextTest, BadUtf8ShowsReplacementCharacters) {
    Text* t = Label(std::string("ok\xC3(\xFF"), {300, 50});
    std::vector<std::uint32_t> cps;
    for (auto& ch : t->textInfo().characters) cps.push_back(ch.codepoint);
    EXPECT_EQ(cps, (std::vector<std::uint32_t>{'o', 'k', 0xFFFD, '(', 0xFFFD}));
}

}  // namespace
