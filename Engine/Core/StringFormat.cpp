/*
 * Fills numbered placeholders in one pass: with the argument "7", "Id = {0}" becomes "Id = 7".
 * Inserted text is not scanned again, so braces inside arguments stay as they are.
 */
#include "Engine/Core/StringFormat.h"

namespace Engine {

std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            std::size_t close = format.find('}', i);
            if (close == std::string_view::npos) {
                // Without a closing brace the rest is copied unchanged.
                out += format.substr(i);
                break;
            }
            auto digits = format.substr(i + 1, close - i - 1);
            std::size_t index = 0;
            bool numeric = !digits.empty();
            for (char d : digits) {
                // More than nine digits can name no argument; keep such text as it is.
                if (d < '0' || d > '9' || digits.size() > 9) { numeric = false; break; }
                // For "{12}" the index goes 0, 1, 12.
                index = index * 10 + static_cast<std::size_t>(d - '0');
            }
            if (numeric && index < args.size()) {
                out += args[index];
            } else {
                // A name or an index past the last argument stays visible, braces included.
                out += format.substr(i, close - i + 1);
            }
            // The loop's increment then steps past the closing brace.
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Engine
