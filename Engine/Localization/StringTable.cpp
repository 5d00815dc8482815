/*
 * Fills a key-to-text map from a flat JSON object, replacing what it held; after any failed parse
 * the table is empty.
 */
#include "Engine/Localization/StringTable.h"

#include <nlohmann/json.hpp>

namespace Engine {

bool StringTable::Parse(const std::string& json, std::string& error) {
    _entries.clear();
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "expected an object of keys and texts";
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            error = "the entry \"" + key + "\" is not a text";
            // Drops the entries accepted before the bad one.
            _entries.clear();
            return false;
        }
        _entries.emplace(key, value.get<std::string>());
    }
    return true;
}

bool StringTable::TryGet(const std::string& key, std::string& out) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return false;
    out = it->second;
    return true;
}

}  // namespace Engine
