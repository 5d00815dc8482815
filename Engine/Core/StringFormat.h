// Composite formatting with numbered placeholders ("Id = {0}"), as the game's
// fixed messages are written. "{{" and "}}" stand for literal braces.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args);

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        if constexpr (std::is_same_v<T, unsigned char> || std::is_same_v<T, signed char>) {
            out << static_cast<int>(value);
        } else {
            out << value;
        }
        return out.str();
    }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatIndexed(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace Engine
