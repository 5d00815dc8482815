// The preference store: persistent integers, floats and texts by key, kept in one
// JSON file of the data folder. A key holds one value; setting it again with another
// type replaces it. Save writes the file atomically; a damaged file is logged, moved
// aside and the store starts empty.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";

    explicit PreferenceStore(std::string filePath);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    bool Save();

    const std::string& filePath() const { return _path; }

private:
    void LoadFile();
    using Value = std::variant<int, float, std::string>;
    std::string _path;
    std::map<std::string, Value> _values;
    bool _dirty = false;
    bool _readOnly = false;  // the file exists but could not be read
};

// The store of the running game (in the persistent data folder).
class PlayerPrefs {
public:
    static PreferenceStore& Store();
    // Re-reads from the current data folder (after --data-dir changed it, or in tests).
    static void Reload();

    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace Engine
