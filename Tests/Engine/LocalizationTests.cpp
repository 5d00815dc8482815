// String tables, the selected locale and its event, fallbacks, references in
// assets, number and date formats, and the font of each script.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/LocaleFormat.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/StringTable.h"
#include "Engine/UI/Text.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Support/LocaleFolder.h"
#include "Support/RuntimeFixture.h"

using Engine::Localization;
using Engine::LocalizedString;

namespace {

// Checks the process-wide Localization state through its static calls, on a LocaleFolder whose
// tables Start() brings in. Selecting a locale changes what later lookups, LocalizedString
// references and LocalizedText labels give, so each test starts its own folder before it looks
// anything up. Log lines are checked with a LogCapture, which has to exist before the calls it is
// meant to see. The number and date test passes Locale values by hand and needs no started
// localization. The label tests build on RuntimeFixture because they create game objects.
TEST(LocalizationTest, LooksUpTheSelectedLocaleAndFallsBackToEnglishWithOneWarning) {
    TestSupport::LocaleFolder folder;
    ASSERT_TRUE(folder.Start());
    EXPECT_EQ(Localization::SelectedLocale().code, "en");
    EXPECT_EQ(Localization::GetString("Game", "Hello"), "Hello");
    ASSERT_TRUE(Localization::SelectLocale("de"));
    EXPECT_EQ(Localization::GetString("Game", "Hello"), "Hallo");

    Engine::LogCapture log;
    EXPECT_EQ(Localization::GetString("Game", "OnlyEnglish"), "Only English");
    EXPECT_EQ(Localization::GetString("Game", "OnlyEnglish"), "Only English");
    EXPECT_EQ(log.Count("no de text for \"OnlyEnglish\""), 1) << "one warning per missing key";
    EXPECT_EQ(Localization::GetString("Game", "Nowhere"), "Nowhere") << "a key no locale has shows itself";
    EXPECT_EQ(Localization::GetString("Other", "Hello"), "Hello") << "a missing table is an empty one";
    // The count goes by missing text, not by lookup: OnlyEnglish was asked for twice but counts
    // once, and Nowhere and the Hello of table Other bring it to 3.
    EXPECT_EQ(Localization::MissingTextCount(), 3);
}

TEST(LocalizationTest, LocalesAreChosenByIndexOrByCodeIgnoringCase) {
    TestSupport::LocaleFolder folder;
    ASSERT_TRUE(folder.Start());
    std::vector<std::string> seen;
    auto sub = Localization::SelectedLocaleChanged().Subscribe([&](const Engine::Locale& l) { seen.push_back(l.code); });
    // The code is matched without regard to case, but the event carries the locale's own spelling,
    // so the list below holds "de" and not "DE".
    EXPECT_TRUE(Localization::SelectLocale("DE"));
    EXPECT_TRUE(Localization::SelectLocale("de")) << "the same locale again is no change";
    EXPECT_TRUE(Localization::SelectLocale(0));
    // With en at index 0 and de at index 1, index 2 is the first one past the end.
    EXPECT_FALSE(Localization::SelectLocale(2));
    EXPECT_FALSE(Localization::SelectLocale(-1));
    EXPECT_FALSE(Localization::SelectLocale("xx"));
    // Six calls raise two events: "DE" gives de and index 0 gives en. Selecting de again succeeds
    // silently, and the three refused calls neither raise the event nor move the selection away
    // from en.
    EXPECT_EQ(seen, (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(Localization::SelectedLocale().code, "en");
}

TEST(LocalizationTest, BadFilesAreLoggedAndLoseNothing) {
    // Each row is one broken folder. A fault in the locale list makes Start() fail, while a fault
    // in one table lets it succeed, so started is false for the first three rows and true for the
    // last two.
    struct Case {
        const char* name;
        std::string list;
        std::map<std::string, std::string> tables;
        bool started;
        const char* logged;
    } cases[] = {
        {"list not JSON", "{", {}, false, "Locales.json not read"},
        {"no locales", R"({"locales": []})", {}, false, "no locales"},
        {"unsafe code", R"({"locales": [{"code": "../x"}]})", {}, false, "valid \"code\""},
        {"table not JSON", TestSupport::LocaleFolder::DefaultList(), {{"en/Game", "{\"Hello\": "}}, true, "not valid JSON"},
        {"entry not a text", TestSupport::LocaleFolder::DefaultList(), {{"en/Game", R"({"Hello": 3})"}}, true, "is not a text"},
    };
    for (const Case& c : cases) {
        // The capture is made before Start() and the lookup, so the expected message is found
        // whichever of the two logs it.
        Engine::LogCapture log;
        TestSupport::LocaleFolder folder(c.tables, c.list);
        EXPECT_EQ(folder.Start(), c.started) << c.name;
        EXPECT_EQ(Localization::GetString("Game", "Hello"), "Hello") << c.name << ": the key stands in";
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }
}

TEST(LocalizationTest, TableNamesFromDataNeverLeaveTheFolder) {
    TestSupport::LocaleFolder folder;
    // Tables are filed by locale, as in en/Game, so from a locale's own folder the name ../secret
    // would lead to this file. Its text differs from the key, so a lookup that followed the path
    // would return "leaked" instead of "Hello".
    folder.Write("secret.json", R"({"Hello": "leaked"})");
    ASSERT_TRUE(folder.Start());
    Engine::LogCapture log;
    EXPECT_EQ(Localization::GetString("../secret", "Hello"), "Hello");
    EXPECT_TRUE(log.Contains("is not a table name"));
}

TEST(LocalizationTest, ReferencesReadFromTextOrObjectAndFormatTheirArguments) {
    TestSupport::LocaleFolder folder;
    ASSERT_TRUE(folder.Start());
    // The four spellings of a reference: a string with a slash is split into table and entry, a
    // string without one is the entry alone, and an object may leave out its table. In both short
    // forms the table stays empty.
    const struct {
        const char* json;
        LocalizedString expected;
    } forms[] = {
        {R"("Hello")", {"", "Hello"}},
        {R"("Game/Hello")", {"Game", "Hello"}},
        {R"({"table": "Game", "entry": "Hello"})", {"Game", "Hello"}},
        {R"({"entry": "Hello"})", {"", "Hello"}},
    };
    for (const auto& f : forms) {
        auto j = nlohmann::json::parse(f.json);
        Engine::AssetReader reader(j, "t.json", "Name", nullptr);
        LocalizedString s;
        s.Read(reader);
        EXPECT_EQ(s, f.expected) << f.json;
        EXPECT_EQ(s.GetLocalizedString(), "Hello") << f.json;
    }
    // A number is neither of the accepted forms, and Read reports that by throwing AssetError
    // rather than by leaving an empty reference.
    auto bad = nlohmann::json::parse("3");
    LocalizedString s;
    EXPECT_THROW(s.Read(Engine::AssetReader(bad, "t.json", "Name", nullptr)), Engine::AssetError);

    LocalizedString count("Game", "Count");
    ASSERT_TRUE(Localization::SelectLocale("de"));
    // Placeholders count from zero, so 3 fills {0} and 10 fills {1}. With only the 3 given, {1}
    // has no argument and stays in the text as written.
    EXPECT_EQ(count.GetLocalizedString(3, 10), "3 von 10");
    EXPECT_EQ(count.GetLocalizedString(3), "3 von {1}") << "a missing argument leaves its placeholder";
    EXPECT_EQ(count.GetLocalizedString(3, 10, 99), "3 von 10") << "extra arguments are ignored";
    EXPECT_EQ(LocalizedString().GetLocalizedString(), "") << "an empty reference is an empty text";
}

TEST(LocalizationTest, LookupsBeforeStartCompleteWhenLocalizationStarts) {
    // Localization may still be running from an earlier test, and then the lookup below would be
    // done at once, as the last line of this test shows. Shutting it down first makes the
    // operation really wait.
    Localization::Shutdown();
    TestSupport::LocaleFolder folder;
    auto op = LocalizedString("Game", "Hello").GetLocalizedStringAsync();
    EXPECT_FALSE(op.IsDone());
    std::string got;
    // The handler is added while the operation is still pending, so it is Start() that runs it and
    // fills got.
    op.OnCompleted([&](const std::string& s) { got = s; });
    ASSERT_TRUE(folder.Start());
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(got, "Hello");
    EXPECT_TRUE(LocalizedString("Game", "Hello").GetLocalizedStringAsync().IsDone());
}

TEST(LocaleFormatTest, NumbersAndDatesFollowTheLocale) {
    Engine::Locale en;
    Engine::Locale de;
    de.groupSeparator = ".";
    de.decimalSeparator = ",";
    // Months are indexed from zero, so index 2 is March, which the dates below give as month 3.
    de.months[2] = "März";
    Engine::Locale ru;
    ru.groupSeparator = "\u00a0";
    ru.decimalSeparator = ",";
    EXPECT_EQ(Engine::LocaleFormat::Number(1234567, en), "1,234,567");
    EXPECT_EQ(Engine::LocaleFormat::Number(1234567, de), "1.234.567");
    EXPECT_EQ(Engine::LocaleFormat::Number(-999, de), "-999");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so a formatter that
    // simply negated the value before grouping its digits would overflow.
    EXPECT_EQ(Engine::LocaleFormat::Number(INT64_MIN, en), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Engine::LocaleFormat::Decimal(37.5, 2, en), "37.50");
    // The fraction is padded to the digits asked for, so 1234.5 with two digits ends in ",50", and
    // the whole part is still grouped.
    EXPECT_EQ(Engine::LocaleFormat::Decimal(1234.5, 2, de), "1.234,50");
    EXPECT_EQ(Engine::LocaleFormat::Decimal(1234.5, 1, ru), "1\u00a0234,5");
    // At two digits -0.001 rounds to zero, so the sign has to follow the rounded value and not the
    // input.
    EXPECT_EQ(Engine::LocaleFormat::Decimal(-0.001, 2, en), "0.00") << "no negative zero";
    // Case matters in the pattern: MMM is the month name from the locale and mm the minutes. A
    // single d gives 5 without a leading zero, yy keeps the last two digits of 2026, and HH pads 9
    // to 09.
    EXPECT_EQ(Engine::LocaleFormat::Date(2026, 3, 5, 9, 7, 0, "d MMM yy HH:mm", de), "5 März 26 09:07");
    EXPECT_EQ(Engine::LocaleFormat::Date(2026, 3, 5, 9, 7, 0, "dd.MM.yyyy", en), "05.03.2026");
    // Text in single quotes is copied without the quotes and is not read as pattern letters.
    EXPECT_EQ(Engine::LocaleFormat::Date(2026, 3, 5, 0, 0, 0, "d 'of' MMM", en), "5 of Mar");
}

class LocalizationUiTest : public TestSupport::RuntimeFixture {
protected:
    // Makes a new canvas on each call, puts a laid-out child under it and adds the Text to that
    // child. No font is set, so what the label shows depends on the locale. The runtime of the
    // fixture must be up.
    Engine::Text& NewLabel() {
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        auto* rect = Engine::CreateUIObject("Label", canvas->rectTransform());
        rect->SetLayout({0, 0}, {0, 0}, {400, 40}, {200, 20});
        return *rect->gameObject()->AddComponent<Engine::Text>();
    }
};

TEST_F(LocalizationUiTest, EachLocaleGetsTheFontOfItsScript) {
    // The files of a family are tried in order: Latin first names one that does not exist and then
    // DejaVu Sans, so the label is expected to get the second. Broken has no file that can be
    // found.
    TestSupport::LocaleFolder folder({}, R"({"fonts": {
            "Latin": {"regular": ["missing.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]},
            "Japanese": {"regular": ["/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"]},
            "Broken": {"regular": ["nothing-here.ttf"]}},
        "locales": [{"code": "en", "font": "Latin"}, {"code": "ja", "font": "Japanese"}, {"code": "xx", "font": "Broken"}]})");
    ASSERT_TRUE(folder.Start());
    Engine::LogCapture log;
    Engine::Text& label = NewLabel();  // follows the locale's font
    ASSERT_TRUE(label.font());
    EXPECT_NE(label.font()->path().find("DejaVuSans"), std::string::npos);
    EXPECT_FALSE(label.font()->HasGlyph(0x65E5)) << "DejaVu has no kanji";

    ASSERT_TRUE(Localization::SelectLocale("ja"));
    label.SetText("日本語");
    label.textInfo();
    ASSERT_TRUE(label.font());
    EXPECT_NE(label.font()->path().find("ipag"), std::string::npos);
    EXPECT_TRUE(label.font()->HasGlyph(0x65E5));
    // The default font changes with the selected locale too, so with ja selected it has this
    // hiragana letter.
    EXPECT_TRUE(Engine::Font::Default()->HasGlyph(0x3042));

    ASSERT_TRUE(Localization::SelectLocale("en"));
    // The search reaches beyond the selected locale: en is selected and its DejaVu font lacks the
    // character, yet the face of the Japanese family is returned.
    auto kanji = Localization::FontWithGlyph(0x65E5);
    ASSERT_TRUE(kanji) << "a Japanese name in an English label still finds a face";
    EXPECT_NE(kanji->path().find("ipag"), std::string::npos);

    // Selecting a locale succeeds even if its font family has no usable file; the failure shows
    // only in the log.
    ASSERT_TRUE(Localization::SelectLocale("xx"));
    EXPECT_TRUE(Engine::Font::Default()) << "a locale whose font is missing falls back to the default face";
    EXPECT_TRUE(log.Contains("no font file of the family Broken"));
}

TEST_F(LocalizationUiTest, ALocalizedLabelIsRewrittenWhenTheLanguageChanges) {
    TestSupport::LocaleFolder folder;
    ASSERT_TRUE(folder.Start());
    Engine::Text& label = NewLabel();
    auto* localized = label.gameObject()->AddComponent<Engine::LocalizedText>();
    localized->SetString(LocalizedString("Game", "Count"));
    // The label is rewritten as soon as the arguments are set, with no frame run in between: "2"
    // and "5" fill {0} and {1} of the Count text.
    localized->SetArguments({"2", "5"});
    EXPECT_EQ(label.text(), "2 of 5");
    ASSERT_TRUE(Localization::SelectLocale("de"));
    EXPECT_EQ(label.text(), "2 von 5");
    // While its object is inactive the label does not follow the locale event, so activation has
    // to fetch the text anew. Otherwise the German text would stay on an English screen.
    label.gameObject()->SetActive(false);
    ASSERT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(label.text(), "2 von 5") << "a hidden label waits";
    label.gameObject()->SetActive(true);
    EXPECT_EQ(label.text(), "2 of 5") << "and catches up when shown";
}

TEST_F(LocalizationUiTest, EscapedNamesShowAsTypedAndOpenNoTag) {
    Engine::Text& label = NewLabel();
    // Only the name is escaped. The outer bold tags are still parsed and drop out of parsedText,
    // while the tags and the ampersand inside the name come through as plain characters.
    label.SetText("<b>" + Engine::EscapeRichText("<color=#FF0000>Bob & <b>") + "</b>");
    EXPECT_EQ(label.parsedText(), "<color=#FF0000>Bob & <b>");
    // Had the color tag in the name been parsed, its characters would carry a color override.
    for (const auto& ch : label.textInfo().characters) EXPECT_FALSE(ch.colorOverride);
    EXPECT_EQ(Engine::EscapeRichText("plain"), "plain");
}

}  // namespace
