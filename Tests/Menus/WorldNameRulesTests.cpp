// The rules of a typed creative world name, as a table: lengths at and around the
// limits (counted as the form counts, in UTF-16 units), blank names, line breaks and
// control characters, and malformed text.
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Game/Menus/WorldNameRules.h"

namespace {

using Tolvarin::Game::Menus::WorldNameError;
using Tolvarin::Game::Menus::WorldNameRules;

TEST(WorldNameRules, AcceptsExactlyThreeToTwentyPrintableCharacters) {
    const Vastel::Common::Utils::IntRange range{3, 20};
    const struct {
        const char* name;
        std::string text;
        WorldNameError expected;
    } cases[] = {
        {"three", "abc", WorldNameError::None},
        {"twenty", std::string(20, 'x'), WorldNameError::None},
        {"two", "ab", WorldNameError::TooShort},
        {"twenty-one", std::string(21, 'x'), WorldNameError::TooLong},
        {"empty", "", WorldNameError::TooShort},
        {"only spaces", "     ", WorldNameError::TooShort},
        {"spaces count", " a ", WorldNameError::None},
        {"wide letters count once", "\xC3\xA9\xC3\xA9\xC3\xA9", WorldNameError::None},                   // three e-acute
        {"japanese", "\xE4\xB8\x96\xE7\x95\x8C\xE3\x81\xAE\xE5\xB3\xB6", WorldNameError::None},          // four kanji/kana
        {"astral counts twice", "\xF0\x9F\x8C\xB4\xF0\x9F\x8C\xB4", WorldNameError::None},               // two palms = 4 units
        {"astral over the limit", std::string(19, 'x') + "\xF0\x9F\x8C\xB4", WorldNameError::TooLong},  // 19 + 2 units
        {"newline", "my\nworld", WorldNameError::BadCharacter},
        {"tab", "my\tworld", WorldNameError::BadCharacter},
        {"delete", "my\x7Fworld", WorldNameError::BadCharacter},
        {"line separator", "my\xE2\x80\xA8world", WorldNameError::BadCharacter},
        {"malformed", "ab\xC3", WorldNameError::BadCharacter},
        {"overlong slash", "a\xC0\xAF" "b", WorldNameError::BadCharacter},
        {"markup is text", "<b>hi</b>", WorldNameError::None},
    };
    for (const auto& c : cases) EXPECT_EQ(WorldNameRules::Check(c.text, range), c.expected) << c.name;
}

}  // namespace
