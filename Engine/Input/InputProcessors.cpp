/*
 * Parses lists of names with optional parameters and turns them into value processors that reshape
 * a 2D input value. TryParseList splits the text into items, TryGetFloat reads single parameters
 * with a fallback, and TryCreateList maps each item to a processor whose meaning of a and b
 * depends on its type. Apply then relies on the ranges checked there. Errors travel as text
 * through the error argument, with false as the result.
 */
#include "Engine/Input/InputProcessors.h"

#include <cctype>
#include <cmath>

namespace Engine {
namespace {

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

bool InputNameAndParameters::TryGetFloat(const std::string& key, float fallback, float& out, std::string& error) const {
    auto it = parameters.find(key);
    if (it == parameters.end()) {
        out = fallback;
        return true;
    }
    // Booleans become 1 and 0, so flags such as invertX share the float path.
    if (it->second == "true" || it->second == "false") {
        out = it->second == "true" ? 1.0f : 0.0f;
        return true;
    }
    try {
        std::size_t used = 0;
        out = std::stof(it->second, &used);
        // stof stops at the first character it can't use and accepts "inf" and "nan", so "0.5x" is
        // rejected by the length check and the others by isfinite. Text that isn't a number, or is
        // out of range, throws and ends at the error below.
        if (used == it->second.size() && std::isfinite(out)) return true;
    } catch (...) {
    }
    error = name + ": parameter " + key + " is not a number ('" + it->second + "')";
    return false;
}

bool InputNameAndParameters::TryParseList(const std::string& text, std::vector<InputNameAndParameters>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        // A name ends at whichever comes first, its parameter list or the comma before the next
        // item. For "Hold(duration=0.3),Press" the first name ends at index 4, the list closes at
        // 17, and the second name starts at 19.
        auto open = text.find_first_of("(,", i);
        InputNameAndParameters item;
        item.name = Trim(text.substr(i, open == std::string::npos ? std::string::npos : open - i));
        if (item.name.empty()) {
            error = "'" + text + "': a name is missing";
            return false;
        }
        i = open == std::string::npos ? text.size() : open;
        if (i < text.size() && text[i] == '(') {
            auto close = text.find(')', i);
            if (close == std::string::npos) {
                error = "'" + text + "': ')' is missing";
                return false;
            }
            std::string inner = text.substr(i + 1, close - i - 1);
            std::size_t p = 0;
            // Blank parentheses give an item without parameters. The bound includes inner.size(),
            // so the empty piece after a trailing comma is still examined and rejected as not
            // being name=value.
            while (p <= inner.size() && !Trim(inner).empty()) {
                auto comma = inner.find(',', p);
                std::string pair = inner.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
                auto eq = pair.find('=');
                if (eq == std::string::npos || Trim(pair.substr(0, eq)).empty()) {
                    error = "'" + text + "': expected name=value, got '" + Trim(pair) + "'";
                    return false;
                }
                // A repeated parameter name overwrites the earlier value.
                item.parameters[Trim(pair.substr(0, eq))] = Trim(pair.substr(eq + 1));
                if (comma == std::string::npos) break;
                p = comma + 1;
            }
            i = close + 1;
        }
        out.push_back(std::move(item));
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i < text.size()) {
            if (text[i] != ',') {
                error = "'" + text + "': expected ',' after " + out.back().name;
                return false;
            }
            ++i;
        }
    }
    return true;
}

bool InputProcessor::TryCreateList(const std::string& text, std::vector<InputProcessor>& out, std::string& error) {
    std::vector<InputNameAndParameters> list;
    if (!InputNameAndParameters::TryParseList(text, list, error)) return false;
    out.clear();
    for (auto& item : list) {
        InputProcessor p;
        bool ok = true;
        if (item.name == "StickDeadzone" || item.name == "AxisDeadzone") {
            p.type = item.name == "StickDeadzone" ? InputProcessorType::StickDeadzone : InputProcessorType::AxisDeadzone;
            ok = item.TryGetFloat("min", 0.125f, p.a, error) && item.TryGetFloat("max", 0.925f, p.b, error);
            // Apply divides by b - a, so max must be strictly greater than min.
            if (ok && !(p.a >= 0.0f && p.b > p.a)) {
                error = item.name + ": min must lie below max";
                ok = false;
            }
        } else if (item.name == "InvertVector2") {
            p.type = InputProcessorType::InvertVector2;
            ok = item.TryGetFloat("invertX", 1.0f, p.a, error) && item.TryGetFloat("invertY", 1.0f, p.b, error);
        } else if (item.name == "Invert") {
            p.type = InputProcessorType::Invert;
        } else if (item.name == "ScaleVector2") {
            p.type = InputProcessorType::ScaleVector2;
            ok = item.TryGetFloat("x", 1.0f, p.a, error) && item.TryGetFloat("y", 1.0f, p.b, error);
        } else if (item.name == "Scale") {
            p.type = InputProcessorType::Scale;
            ok = item.TryGetFloat("factor", 1.0f, p.a, error);
        } else {
            error = "unknown processor " + item.name;
            ok = false;
        }
        if (!ok) return false;
        out.push_back(p);
    }
    return true;
}

glm::vec2 InputProcessor::Apply(glm::vec2 v) const {
    switch (type) {
        case InputProcessorType::StickDeadzone: {
            float m = glm::length(v);
            if (m < a) return glm::vec2(0.0f);
            // Rescales the range between min and max to 0..1 so that output grows from zero at the
            // edge of the dead zone instead of jumping. With 0.125 and 0.925, a length of 0.525
            // gives 0.4 / 0.8 = 0.5, and anything from 0.925 up gives 1.
            float scaled = (std::min(m, b) - a) / (b - a);
            // Dividing by the length keeps the direction, so only the magnitude is reshaped.
            return v / m * scaled;
        }
        case InputProcessorType::AxisDeadzone: {
            float m = std::fabs(v.x);
            if (m < a) return glm::vec2(0.0f);
            // Works on the absolute value and restores the sign, so -0.525 gives -0.5 with the
            // default limits; y is dropped.
            return {std::copysign((std::min(m, b) - a) / (b - a), v.x), 0.0f};
        }
        case InputProcessorType::InvertVector2:
            return {a != 0.0f ? -v.x : v.x, b != 0.0f ? -v.y : v.y};
        case InputProcessorType::Invert: return -v;
        case InputProcessorType::ScaleVector2: return {v.x * a, v.y * b};
        case InputProcessorType::Scale: return v * a;
    }
    return v;
}

glm::vec2 ApplyProcessors(const std::vector<InputProcessor>& processors, glm::vec2 value) {
    // Order matters: 0.1 through a default AxisDeadzone and then a Scale of 2 gives 0, while
    // scaling first gives 0.2 and then about 0.094.
    for (auto& p : processors) value = p.Apply(value);
    return value;
}

}  // namespace Engine
