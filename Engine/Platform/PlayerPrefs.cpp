/*
 * Loads typed preferences into a map when a store is built, serves them from memory, and writes
 * the whole map back on Save. Each JSON entry names its type, so a value returns as the type it
 * was set with. PlayerPrefs shares one store, created on first use from the data folder of that
 * moment and dropped by Reload. Changes reach the disk only through Save.
 */
#include "Engine/Platform/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

PreferenceStore::PreferenceStore(std::string filePath) : _path(std::move(filePath)) { LoadFile(); }

void PreferenceStore::LoadFile() {
    std::error_code ec;
    // No file is the normal first run: the store starts empty and may be saved.
    if (!std::filesystem::exists(_path, ec)) return;
    std::string text;
    std::string error;
    if (!Files::ReadAll(_path, text, &error)) {
        // Never write over a file we could not read: it may be fine once readable again.
        _readOnly = true;
        Log::Error("Preferences not loaded: " + error + "; they will not be saved this run");
        return;
    }
    try {
        // A parse error is a std::exception too, so bad syntax and the errors thrown below end in
        // the same handler.
        auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("expected an object");
        for (auto& [key, entry] : json.items()) {
            // An entry is an object with exactly one member, named by its type, such as "volume":
            // {"float": 0.5}.
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry " + key);
            if (entry.contains("int") && entry["int"].is_number_integer()) {
                // Read as 64 bits first so the range check sees the real number: 3000000000 is
                // refused here instead of being narrowed to another int.
                auto v = entry["int"].get<std::int64_t>();
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    throw std::runtime_error("entry " + key + " is out of range");
                _values[key] = static_cast<int>(v);
            } else if (entry.contains("float") && entry["float"].is_number()) {
                // Whole numbers count as well, so {"float": 1} loads as 1.0. The range is checked
                // as a double because 1e39 has no float value.
                auto v = entry["float"].get<double>();
                if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
                    throw std::runtime_error("entry " + key + " is out of range");
                _values[key] = static_cast<float>(v);
            } else if (entry.contains("string") && entry["string"].is_string()) {
                _values[key] = entry["string"].get<std::string>();
            } else {
                throw std::runtime_error("bad entry " + key);
            }
        }
    } catch (const std::exception& e) {
        // All or nothing: entries read before the bad one are dropped too. The store stays
        // writable, unlike after a failed read, so the next Save makes a new file.
        _values.clear();
        auto aside = Files::MoveAside(_path);
        Log::Error("Preferences file " + _path + " is damaged (" + e.what() + "); kept as " + aside.string() +
                   ", starting with empty preferences");
    }
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // No conversion between types: a key set as float 2.0 gives GetInt the caller's default, just
    // as a missing key does.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

// Assigning to the variant also switches its type, so a later GetFloat on this key gives its
// default.
void PreferenceStore::SetInt(const std::string& key, int value) { _values[key] = value; _dirty = true; }
void PreferenceStore::SetFloat(const std::string& key, float value) { _values[key] = value; _dirty = true; }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { _values[key] = value; _dirty = true; }
bool PreferenceStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }
void PreferenceStore::DeleteKey(const std::string& key) { _dirty |= _values.erase(key) != 0; }
void PreferenceStore::DeleteAll() { _values.clear(); _dirty = true; }

bool PreferenceStore::Save() {
    // Lasts for the life of this store; only a new one, as after Reload, tries the file again.
    if (_readOnly) {
        Log::Error("Preferences not saved: " + _path + " could not be read at start");
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _values) {
        // The member name records the type LoadFile will restore. The double braces build an
        // object with one member, not an array.
        if (auto* i = std::get_if<int>(&value)) json[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) json[key] = {{"float", *f}};
        else json[key] = {{"string", std::get<std::string>(value)}};
    }
    std::string error;
    // On failure the values stay in memory, so Save can be called again.
    if (!Files::WriteAtomic(_path, Json::Dump(json, 1), &error)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    _dirty = false;
    return true;
}

namespace {
std::unique_ptr<PreferenceStore>& Instance() {
    // Made on the first call, so it does not depend on the order in which other globals start.
    // Returned by reference so that Store can fill it and Reload can empty it.
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Instance();
    // The path is fixed here: changing the data folder later has no effect until Reload.
    if (!store) store = std::make_unique<PreferenceStore>(Paths::PersistentDataPath() + "/" + PreferenceStore::FileName);
    return *store;
}

// Unsaved changes are lost, and references obtained from Store() dangle afterwards. The file is
// read again at the next Store() call, not here.
void PlayerPrefs::Reload() { Instance().reset(); }

}  // namespace Engine
