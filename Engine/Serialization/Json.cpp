/*
 * Wraps the JSON library so that a failed parse comes back as false plus a message and invalid
 * UTF-8 does not make a dump throw. The overloads differ only in whether objects keep their
 * insertion order.
 */
#include "Engine/Serialization/Json.h"

namespace Engine::Json {
namespace {

template <class J>
bool Parse(std::string_view text, J& out, std::string& error) {
    try {
        out = J::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        // parse_error, and out_of_range for numbers past a double's range.
        error = e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Drops whatever out held before and leaves a JSON null, so old data cannot pass for a result.
    out = J();
    return false;
}

}  // namespace

bool TryParse(std::string_view text, nlohmann::json& out, std::string& error) { return Parse(text, out, error); }
bool TryParse(std::string_view text, nlohmann::ordered_json& out, std::string& error) { return Parse(text, out, error); }

std::string Dump(const nlohmann::json& value, int indent) {
    // The library's default handler would throw on invalid UTF-8.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}
std::string Dump(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Engine::Json
