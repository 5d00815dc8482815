// One language the game ships: its code ("de", "pt-BR"), its name in itself, the
// font family that can show its script, and how it writes numbers and dates.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Engine {

struct Locale {
    std::string code;
    std::string name;       // in the language itself: "Deutsch"
    std::string font;       // a font family of the locale list: "Latin", "Japanese"
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};  // abbreviated

    bool IsValid() const { return !code.empty(); }
};

// Locale codes compare ignoring ASCII case ("pt-br" is "pt-BR"), whatever the machine's locale.
bool SameLocaleCode(std::string_view a, std::string_view b);

}  // namespace Engine
