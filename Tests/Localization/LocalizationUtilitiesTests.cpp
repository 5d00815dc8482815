// The components that make screens follow the language: the language name label,
// the localized dropdown, the font that follows the locale, the deferred text
// setter, and the stored language choice.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/UI/Dropdown.h"
#include "Localization/LanguagePreference.h"
#include "Localization/LanguageSelectorItem.h"
#include "Localization/LocalizeDropdown.h"
#include "Localization/LocalizeFontEvent.h"
#include "Localization/LocalizedStringExtensions.h"
#include "Support/LocaleFolder.h"
#include "UI/UITestSupport.h"

using Engine::Localization;

namespace {

// Keys are the locale code and the table name, values the table's JSON. Ultra reads the same in
// both languages, so it cannot show a language change.
std::map<std::string, std::string> Tables() {
    return {{"en/Game", R"({"q.low": "Low", "q.mid": "Medium", "q.high": "High", "q.ultra": "Ultra"})"},
            {"de/Game", R"({"q.low": "Niedrig", "q.mid": "Mittel", "q.high": "Hoch", "q.ultra": "Ultra"})"},
            {"en/Pictures", R"({"flag": "Textures/crack_0.png", "outside": "../../etc/passwd"})"},
            {"de/Pictures", R"({"flag": "Textures/crack_9.png"})"}};
}

class LocalizationUtilitiesTest : public TestSupport::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Localization starts before any test body runs, so components made there find their
        // tables ready. The tests about a late start or other locales restart it themselves.
        ASSERT_TRUE(folder.Start());
    }

    // Builds the dropdown with its caption and fills the options before any frame runs, so they
    // are in place when the component starts. It also sets the dropdown and caption members, so
    // Shown() is only valid after this call.
    LocalizeDropdown* MakeDropdown(const std::vector<const char*>& keys) {
        auto* img = Panel("Quality", Root(), {0, 100}, {200, 40});
        dropdown = img->gameObject()->AddComponent<Engine::Dropdown>();
        caption = Engine::CreateUIObject("Label", img->rectTransform())->gameObject()->AddComponent<Engine::Text>();
        dropdown->SetCaptionText(caption);
        auto* localize = img->gameObject()->AddComponent<LocalizeDropdown>();
        for (const char* key : keys) {
            LocalizedDropdownOption option;
            // A key without characters leaves the option with no text reference, but the option is
            // still added and keeps its index.
            if (*key) option.text = Engine::LocalizedString("Game", key);
            localize->options.push_back(option);
        }
        return localize;
    }
    // Reads the texts from the dropdown itself, not from the localizing component, so the tests
    // compare what the player would see.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& o : dropdown->options()) out.push_back(o.text);
        return out;
    }

    TestSupport::LocaleFolder folder{Tables()};
    Engine::Dropdown* dropdown = nullptr;
    Engine::Text* caption = nullptr;
};

// The gap must stay at index 2 so that Ultra remains at 3. Dropping the entry would shift the
// numbers by which choices are stored.
TEST_F(LocalizationUtilitiesTest, AnEntryWithoutTextKeepsItsPlaceAndTheOthersTheirOrder) {
    MakeDropdown({"q.low", "q.mid", "", "q.ultra"});
    Frames(8);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Low", "Medium", "", "Ultra"}));
    EXPECT_EQ(caption->text(), "Low");
}

TEST_F(LocalizationUtilitiesTest, TheDropdownFollowsTheLocaleAndCatchesUpWhenEnabledAgain) {
    LocalizeDropdown* localize = MakeDropdown({"q.low", "q.mid", "q.high"});
    Frames(6);
    dropdown->SetValue(1);
    EXPECT_EQ(localize->selectedOptionIndex, 1) << "the choice is remembered";

    // No frame runs between the switch and the checks, so the texts must change within the call.
    // The choice stays at index 1, which moves the caption from Medium to Mittel.
    ASSERT_TRUE(Localization::SelectLocale("de"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Niedrig", "Mittel", "Hoch"}));
    EXPECT_EQ(caption->text(), "Mittel");

    localize->gameObject()->SetActive(false);
    ASSERT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(Shown()[0], "Niedrig") << "a disabled dropdown does not listen";
    localize->gameObject()->SetActive(true);
    // Enabling reads the current locale at once, which makes up for the change missed while
    // inactive. The choice at index 1 survives this too.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(caption->text(), "Medium");
    EXPECT_EQ(localize->currentLocale.code, "en");
}

TEST_F(LocalizationUtilitiesTest, TheShippedLocalesGiveEachLabelItsNameAndFont) {
    // Replaces the small test tables with the shipped locales for this test.
    ASSERT_TRUE(Localization::Initialize(TOLVARIN_SOURCE_DIR "/Assets/Localization"));
    auto options = LanguageSelectorItem::OptionsFromLocales();
    ASSERT_EQ(options.size(), 7u);
    auto* label = Engine::CreateUIObject("Lang", Root())->gameObject()->AddComponent<Engine::Text>();
    auto* item = label->gameObject()->AddComponent<LanguageSelectorItem>();
    item->_itemLabel = label;
    item->_options = options;
    // The label's text serves as input first: it holds the language code, which the component
    // looks up and replaces with the language's name.
    label->SetText("JA");
    Frames(1);
    EXPECT_EQ(label->text(), "日本語");
    ASSERT_TRUE(label->font());
    // 0x65E5 is the first character of the name shown, so a font without it could not draw the
    // label.
    EXPECT_TRUE(label->font()->HasGlyph(0x65E5)) << "the name is drawn in a face that has it";
}

TEST_F(LocalizationUtilitiesTest, PicturesOfTheDropdownFollowTheLocale) {
    LocalizeDropdown* localize = MakeDropdown({"q.low", ""});
    // The picture is set before the first frame, so the first fill already includes it. This entry
    // was made without a text key and shows only the sprite.
    localize->options[1].sprite.reference = Engine::LocalizedString("Pictures", "flag");
    Frames(6);
    ASSERT_EQ(dropdown->options().size(), 2u);
    Engine::SpritePtr english = dropdown->options()[1].image;
    ASSERT_TRUE(english);
    EXPECT_EQ(dropdown->options()[1].text, "") << "a picture-only entry has no text";
    ASSERT_TRUE(Localization::SelectLocale("de"));
    ASSERT_TRUE(dropdown->options()[1].image);
    EXPECT_NE(dropdown->options()[1].image, english) << "each language has its own picture";
    Engine::LocalizedSprite outside;
    outside.reference = Engine::LocalizedString("Pictures", "outside");
    Engine::LogCapture log;
    // The table's path climbs out with "..". Loading it must give no sprite and log the reason,
    // and it is called directly because no dropdown is needed for that.
    EXPECT_FALSE(outside.LoadAsset()) << "a table cannot point outside the assets";
    EXPECT_TRUE(log.Contains("leaves the assets folder"));
}

TEST_F(LocalizationUtilitiesTest, TheLanguageLabelMatchesItsCodeIgnoringCase) {
    auto* label = Engine::CreateUIObject("Lang", Root())->gameObject()->AddComponent<Engine::Text>();
    auto japanese = Engine::Font::Load("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    ASSERT_TRUE(japanese);
    // JA finds the entry ja despite its case. A code with no entry blanks both text and font, so a
    // label never keeps the name or face of the language before it.
    const struct {
        const char* labelText;
        const char* shown;
        bool hasFont;
    } cases[] = {{"JA", "日本語", true}, {"de", "Deutsch", true}, {"xx", "", false}};
    for (const auto& c : cases) {
        // Every row needs a new component, because the code is read from the label when the
        // component starts. The old one is destroyed and given a frame to go before the next is
        // added.
        auto* item = label->gameObject()->AddComponent<LanguageSelectorItem>();
        item->_itemLabel = label;
        item->_options = {{"de", "Deutsch", Engine::Font::Default()}, {"ja", "日本語", japanese}};
        label->SetText(c.labelText);
        Frames(1);
        EXPECT_EQ(label->text(), c.shown) << c.labelText;
        EXPECT_EQ(static_cast<bool>(label->font()), c.hasFont) << c.labelText;
        if (std::string(c.labelText) == "JA") {
            EXPECT_EQ(label->font(), japanese);
        }
        Engine::Destroy(item);
        Frames(1);
    }
}

TEST_F(LocalizationUtilitiesTest, TheFontEventRaisesTheFontOfEachNewLocale) {
    // Only this test needs locales with different fonts, so it rewrites the locale list. The
    // folder has to be started again because the fixture has already read the earlier list.
    folder.Write(Engine::Localization::LocalesFileName, R"({"fonts": {
            "Latin": {"regular": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]},
            "Japanese": {"regular": ["/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"]}},
        "locales": [{"code": "en", "font": "Latin"}, {"code": "ja", "font": "Japanese"}]})");
    ASSERT_TRUE(folder.Start());
    auto* label = Engine::CreateUIObject("Bound", Root())->gameObject()->AddComponent<Engine::Text>();
    auto* fonts = label->gameObject()->AddComponent<LocalizeFontEvent>();
    auto bound = fonts->Bind(label);
    ASSERT_TRUE(Localization::SelectLocale("ja"));
    ASSERT_TRUE(label->font());
    // 0x3042 is a hiragana letter that the Japanese face has and the Latin one lacks, so this one
    // glyph tells which font the label holds.
    EXPECT_TRUE(label->font()->HasGlyph(0x3042));
    ASSERT_TRUE(Localization::SelectLocale("en"));
    EXPECT_FALSE(label->font()->HasGlyph(0x3042));
}

// With tables ready the callback runs inside the call. After a shutdown it is kept and runs once
// localization starts. The callback writes to a local by reference, so that local must still exist
// when the delayed call comes.
TEST_F(LocalizationUtilitiesTest, SetLocalizedTextWaitsForLocalizationWhenItHasNotStarted) {
    std::string text;
    LocalizedStringExtensions::SetLocalizedText(Engine::LocalizedString("Game", "q.high"), [&](const std::string& s) { text = s; });
    EXPECT_EQ(text, "High") << "ready tables give the text at once";
    Localization::Shutdown();
    // Clearing removes the earlier result, so the text stays empty only if the callback has really
    // been put off.
    text.clear();
    LocalizedStringExtensions::SetLocalizedText(Engine::LocalizedString("Game", "q.low"), [&](const std::string& s) { text = s; });
    EXPECT_EQ(text, "");
    ASSERT_TRUE(folder.Start());
    EXPECT_EQ(text, "Low");
}

// The test locales are en at 0 and de at 1, so 5 lies past the end and -1 before the start. Both
// are refused at startup and by ChangeLanguage, and neither path overwrites the stored number.
TEST_F(LocalizationUtilitiesTest, ABadStoredLanguageLogsAndKeepsEnglish) {
    const struct {
        int stored;
        const char* logged;
    } cases[] = {{5, "Failed to set locale 5"}, {-1, "Failed to set locale -1"}};
    for (const auto& c : cases) {
        Engine::PlayerPrefs::SetInt(LanguagePreference::LANGUAGE_PREFS_NAME, c.stored);
        Engine::LogCapture log;
        LanguagePreference::ApplyAtStartup();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
        EXPECT_EQ(Localization::SelectedLocale().code, "en");
        EXPECT_FALSE(LanguagePreference::ChangeLanguage(c.stored));
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(LanguagePreference::LANGUAGE_PREFS_NAME), c.stored) << "the stored value stays";
    }
    EXPECT_TRUE(LanguagePreference::ChangeLanguage(1));
    EXPECT_EQ(Localization::SelectedLocale().code, "de");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LanguagePreference::LANGUAGE_PREFS_NAME), 1);
    // SelectLocale changes only the running language and does not touch the stored 1. That is why
    // applying the preference again brings back German.
    ASSERT_TRUE(Localization::SelectLocale("en"));
    LanguagePreference::ApplyAtStartup();
    EXPECT_EQ(Localization::SelectedLocale().code, "de") << "the stored choice is applied at start";
}

}  // namespace
