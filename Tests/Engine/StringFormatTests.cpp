// Composite formatting with numbered placeholders.
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/StringFormat.h"

using namespace Engine;

namespace {

// A placeholder is replaced only if it is closed, holds a number and that number has an argument;
// otherwise its text stays as written. The twenty-digit number does not fit 64 bits and must not
// wrap round to a valid index.
TEST(StringFormatTest, PlaceholdersTakeTheirArgumentByNumber) {
    const struct {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"Id = {0}", {"7"}, "Id = 7"},
        {"{1}_{0}", {"a", "b"}, "b_a"},
        {"{0}{0}", {"x"}, "xx"},
        {"tut_{0}_{1}", {"3", "Dig"}, "tut_3_Dig"},
        {"{{0}} is {0}", {"v"}, "{0} is v"},
        {"}} and {{", {}, "} and {"},
        {"missing {1}", {"a"}, "missing {1}"},
        {"not a number {x}", {"a"}, "not a number {x}"},
        {"empty {}", {"a"}, "empty {}"},
        {"unclosed {0", {"a"}, "unclosed {0"},
        {"huge {99999999999999999999}", {"a"}, "huge {99999999999999999999}"},
        {"", {"a"}, ""},
    };
    // The format doubles as the failure message, which tells the rows apart.
    for (const auto& c : cases) EXPECT_EQ(FormatIndexed(c.format, c.args), c.expected) << c.format;
}

// Booleans are capitalized, and floats appear without padding zeros.
TEST(StringFormatTest, ValuesAreWrittenAsTheGameShowsThem) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", 42, true, false, std::string("txt")), "42 True False txt");
    EXPECT_EQ(Format("{0}|{1}", 1.5f, -0.25), "1.5|-0.25");
    // A C++ stream would print this type as a character, so it needs separate handling.
    EXPECT_EQ(Format("{0}", static_cast<unsigned char>(200)), "200") << "bytes are numbers, not characters";
    EXPECT_EQ(Format("{0}_{1}", "boost", 3), "boost_3");
}

}  // namespace
