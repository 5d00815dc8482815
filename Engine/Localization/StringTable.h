// One string table of one locale: keys to texts, read from a flat JSON object
// ({"WorldLoaded": "World loaded"}). A table is data: a bad file is an error for
// its loader to log, never a crash.
#pragma once

#include <map>
#include <string>

namespace Engine {

class StringTable {
public:
    // Reads a table from JSON text; false with the reason in error.
    bool Parse(const std::string& json, std::string& error);
    bool TryGet(const std::string& key, std::string& out) const;
    bool Contains(const std::string& key) const { return _entries.count(key) != 0; }
    const std::map<std::string, std::string>& entries() const { return _entries; }

private:
    std::map<std::string, std::string> _entries;
};

}  // namespace Engine
