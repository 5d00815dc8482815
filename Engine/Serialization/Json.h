// JSON text in and out without the library's exceptions: a number too large for a
// double or text that is not UTF-8 is an error to report, never a thrown exception
// that ends the run.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Json {

// False with the library's message when the text is not one JSON value.
bool TryParse(std::string_view text, nlohmann::json& out, std::string& error);
bool TryParse(std::string_view text, nlohmann::ordered_json& out, std::string& error);

// Text that is not valid UTF-8 is written with U+FFFD in its place.
std::string Dump(const nlohmann::json& value, int indent = -1);
std::string Dump(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace Engine::Json
