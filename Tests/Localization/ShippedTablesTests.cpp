// The shipped languages: every locale has every English text with the same
// placeholders, every text that data assets name exists, and each locale's font
// draws every character of its texts (no missing-glyph boxes).
#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Input/InputActionAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/StringTable.h"
#include "Engine/UI/Font.h"
#include "Scripts/Game/Inputs/KeyHintUI.h"
#include "Support/RuntimeFixture.h"

using Engine::Localization;

namespace {

// The macro is a string literal joined at compile time, so the tests read the source tree whatever
// directory they are run from.
const std::filesystem::path Folder = TOLVARIN_SOURCE_DIR "/Assets/Localization";

// The && keeps an unreadable file from being parsed, and error then holds the message of whichever
// step failed. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
// returns a value, so after a failure the caller goes on with whatever the table holds.
Engine::StringTable Read(const std::filesystem::path& path) {
    std::string text, error;
    Engine::StringTable table{};
    bool read = Engine::Files::ReadAll(path, text, &error) && table.Parse(text, error);
    EXPECT_TRUE(read) << path << ": " << error;
    return table;
}

// Only all-digit names count, so "{0} of {1} {name}" gives {"0", "1"}. A set ignores order and
// repeats, which leaves a translation free to move its placeholders around.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    // The search resumes just after the opening brace, not after the closing one, so an inner pair
    // is still seen: "{a{0}}" first yields "a{0", which is rejected, and then "0".
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos) out.insert(inside);
    }
    return out;
}

// Every localized reference in an asset: fields named *Localized* or _localized*.
void CollectReferences(const nlohmann::json& j, const std::string& key, std::vector<Engine::LocalizedString>& out) {
    // The key of an array is handed down to its elements, so strings listed under a localized
    // field are matched by that field's name.
    const bool localized = key.find("Localized") != std::string::npos || key.find("_localized") == 0;
    if (localized && j.is_string() && !j.get<std::string>().empty()) out.push_back(Engine::LocalizedString::Parse(j.get<std::string>()));
    // The object form may leave out its table, which then becomes an empty name, but its entry has
    // to be a string or get throws.
    if (localized && j.is_object() && j.contains("entry"))
        out.push_back(Engine::LocalizedString(j.value("table", std::string()), j["entry"].get<std::string>()));
    if (j.is_object()) {
        // An object already collected is walked as well. Its "table" and "entry" keys do not match
        // the naming rule, so the same reference is not added twice.
        for (const auto& [k, v] : j.items()) CollectReferences(v, k, out);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectReferences(v, key, out);
    }
}

class ShippedTablesTest : public TestSupport::RuntimeFixture {};

TEST_F(ShippedTablesTest, EveryLocaleHasEveryEnglishTextWithItsPlaceholders) {
    // Without a minimum, an empty locale list would let the loops below pass without comparing
    // anything.
    ASSERT_GE(Localization::AvailableLocales().size(), 7u);
    for (const auto& file : std::filesystem::directory_iterator(Folder / "en")) {
        const Engine::StringTable english = Read(file.path());
        for (const Engine::Locale& locale : Localization::AvailableLocales()) {
            const Engine::StringTable table = Read(Folder / locale.code / file.path().filename());
            for (const auto& [key, text] : english.entries()) {
                std::string translated;
                // A missing key ends the whole test here, while an empty text or a placeholder
                // mismatch is reported and the loop goes on.
                ASSERT_TRUE(table.TryGet(key, translated)) << locale.code << " lacks " << key;
                EXPECT_FALSE(translated.empty()) << locale.code << " " << key;
                EXPECT_EQ(Placeholders(translated), Placeholders(text)) << locale.code << " " << key;
            }
            // The reverse direction: a key left in a translation after the English text was
            // renamed or removed.
            for (const auto& [key, text] : table.entries()) EXPECT_TRUE(english.Contains(key)) << locale.code << " has a stray " << key;
        }
    }
}

TEST_F(ShippedTablesTest, EveryTextThatDataNamesExistsInEnglish) {
    std::vector<Engine::LocalizedString> refs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TOLVARIN_SOURCE_DIR "/Assets/Data")) {
        if (entry.path().extension() != ".json") continue;
        std::string text;
        ASSERT_TRUE(Engine::Files::ReadAll(entry.path(), text));
        CollectReferences(nlohmann::json::parse(text), "", refs);
    }
    // Guards the naming rule in CollectReferences: if the data fields were renamed, few or no
    // references would be found and the loop below would prove nothing.
    ASSERT_GT(refs.size(), 40u);
    const Engine::Locale* english = Localization::FindLocale("en");
    ASSERT_TRUE(english);
    for (const auto& ref : refs) {
        std::string out;
        EXPECT_TRUE(Localization::TryGetString(ref.tableName(), ref.entry, *english, out)) << ref.tableName() << "/" << ref.entry;
    }
}

TEST_F(ShippedTablesTest, EachLocalesFontDrawsEveryCharacterOfItsTexts) {
    for (const Engine::Locale& locale : Localization::AvailableLocales()) {
        Engine::FontPtr font = Localization::FontFor(locale);
        ASSERT_TRUE(font) << locale.code;
        // The locale's own name, separators and month names are not read from its tables, so they
        // are added by hand.
        std::string all = locale.name + locale.groupSeparator + locale.decimalSeparator;
        for (const auto& m : locale.months) all += m;
        for (const auto& file : std::filesystem::directory_iterator(Folder / locale.code)) {
            const Engine::StringTable table = Read(file.path());
            for (const auto& [key, text] : table.entries()) all += text;
        }
        // Glyphs are looked up by code point, so the UTF-8 bytes are decoded first; "é" is one
        // lookup, not two.
        for (std::uint32_t cp : Engine::DecodeUtf8(all)) {
            if (cp == ' ' || cp == '\n') continue;
            EXPECT_TRUE(font->HasGlyph(cp)) << locale.code << " font " << font->path() << " lacks U+" << std::hex << cp;
        }
    }
}

TEST_F(ShippedTablesTest, KeyHintsNameTheKeyInThePlayersLanguage) {
    std::string error;
    auto asset = Engine::InputActionAsset::TryParse(
        R"({"name":"T","maps":[{"name":"M","actions":[{"name":"Jump","type":"Button"},{"name":"Hand","type":"Button"}],
            "bindings":[{"path":"<Keyboard>/space","action":"Jump"},{"path":"<Keyboard>/f","action":"Hand"}]}]})", "t.json", error);
    ASSERT_TRUE(asset) << error;
    const struct {
        const char* code;
        const char* space;
    } cases[] = {{"en", "Space"}, {"de", "Leertaste"}, {"ru", "Пробел"}, {"ja", "スペース"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Localization::SelectLocale(c.code));
        std::string text;
        EXPECT_TRUE(Tolvarin::Game::KeyHintUI::TryGetHintText(*asset->FindAction("Jump"), Tolvarin::Core::GameInputType::Keyboard, text));
        EXPECT_EQ(text, c.space) << c.code;
        // The same string is passed again, still holding the name of the space key, so this also
        // shows that the call replaces old content.
        EXPECT_TRUE(Tolvarin::Game::KeyHintUI::TryGetHintText(*asset->FindAction("Hand"), Tolvarin::Core::GameInputType::Keyboard, text));
        EXPECT_EQ(text, "F") << c.code << ": letters stay letters";
    }
}

}  // namespace
