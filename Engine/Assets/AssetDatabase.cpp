/*
 * Turns a relative path into a shared asset. The path is normalized and looked up among the loaded
 * assets; otherwise the file is parsed, an object is made by a registered factory or the caller's
 * fallback, and that object reads its own fields. References met during the read come back through
 * AssetReader::LoadReference into LoadAny, so loading runs depth first. _loaded owns the finished
 * assets, while _loading lists the paths still in progress. Errors thrown inside a read become an
 * error text and null when they reach LoadAny.
 */
#include "Engine/Assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Json.h"

namespace Engine {
namespace {

// Built on first use, so registrations made by static objects in other source files find a live
// map whatever the initialization order.
std::map<std::string, AssetDatabase::Factory>& Registry() {
    static std::map<std::string, AssetDatabase::Factory> registry;
    return registry;
}

}  // namespace

void AssetReader::Fail(const std::string& field, const std::string& problem) const {
    // An empty field blames the value this reader stands on: at "items[2]", Fail("") names
    // "items[2]" and Fail("id") names "items[2].id".
    FailAt(field.empty() ? _fieldPath : Path(field.c_str()), problem);
}

void AssetReader::FailAt(const std::string& fieldPath, const std::string& problem) const {
    throw AssetError(_file + ": field '" + fieldPath + "' " + problem);
}

DataAsset* AssetReader::LoadReference(const std::string& path, const std::string& fieldPath,
                                      const std::function<std::unique_ptr<DataAsset>()>& fallback) const {
    if (!_db) FailAt(fieldPath, "refers to an asset, but no asset database is available");
    std::string error;
    DataAsset* a = _db->LoadAny(path, error, fallback);
    // The inner error is appended, so a failure deep in a chain of references names each referring
    // field on the way down.
    if (!a) FailAt(fieldPath, "refers to " + path + ": " + error);
    return a;
}

AssetDatabase::AssetDatabase(std::filesystem::path dataRoot) : _root(std::move(dataRoot)) {}
AssetDatabase::~AssetDatabase() {
    // A database destroyed after another became current must leave that one in place.
    if (s_current == this) s_current = nullptr;
}

void AssetDatabase::RegisterType(const std::string& typeName, Factory factory) {
    Registry()[typeName] = std::move(factory);
}

void AssetDatabase::LogFailure(const std::string& error) { Log::Error("Asset load failed: " + error); }

bool AssetDatabase::TryNormalizePath(const std::string& path, std::string& out) {
    return Paths::TryNormalizeRelative(path, out);
}

DataAsset* AssetDatabase::LoadAny(const std::string& requested, std::string& error,
                                  const std::function<std::unique_ptr<DataAsset>()>& fallback) {
    std::string path;
    if (!TryNormalizePath(requested, path)) {
        error = requested + ": asset paths stay inside the Data folder";
        return nullptr;
    }
    // The key is the normalized path, so "a/./b.json" and "a/b.json" share one object. It may be
    // of another type than requested; the callers' dynamic_cast decides that.
    if (auto it = _loaded.find(path); it != _loaded.end()) return it->second.get();
    // If A refers to B and B back to A, _loading is [A, B] when A is asked for again, so the load
    // fails here instead of recursing without end.
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
        error = path + ": refers back to itself through its references";
        return nullptr;
    }
    std::filesystem::path file = _root / path;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": file not found";
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json json;
    std::string problem;
    if (!Json::TryParse(buffer.str(), json, problem)) {
        error = file.string() + ": not valid JSON (" + problem + ")";
        return nullptr;
    }
    if (!json.is_object()) {
        error = file.string() + ": expected a JSON object";
        return nullptr;
    }

    std::unique_ptr<DataAsset> asset;
    if (json.contains("$type")) {
        if (!json["$type"].is_string()) {
            error = file.string() + ": field '$type' expected a text";
            return nullptr;
        }
        auto typeName = json["$type"].get<std::string>();
        auto it = Registry().find(typeName);
        if (it == Registry().end()) {
            error = file.string() + ": field '$type' names unknown type " + typeName;
            return nullptr;
        }
        asset = it->second();
    } else {
        asset = fallback();
        // Abstract types have no default object, so their files must name a concrete "$type".
        if (!asset) {
            error = file.string() + ": field '$type' is missing";
            return nullptr;
        }
    }
    // Set before Read, so Read and OnEnable can already use the path and name.
    asset->_assetPath = path;
    asset->_name = std::filesystem::path(path).stem().string();
    // From here each way out must pop exactly once; the early returns above come before the push.
    _loading.push_back(path);
    try {
        AssetReader reader(json, file.string(), "", this);
        asset->Read(reader);
        asset->OnEnable();
    } catch (const AssetError& e) {
        _loading.pop_back();
        error = e.what();
        return nullptr;
    } catch (const std::exception& e) {
        // JSON access errors, or anything else an asset's Read let through.
        _loading.pop_back();
        error = file.string() + ": " + e.what();
        return nullptr;
    }
    _loading.pop_back();
    DataAsset* raw = asset.get();
    // Stored only after Read and OnEnable succeed, so a failed path is read anew on the next
    // request. The map holds pointers, so raw stays valid as the map grows.
    _loaded[path] = std::move(asset);
    return raw;
}

std::vector<std::string> AssetDatabase::ListAssets(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    auto dir = _root / folder;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // Relative to the root and with forward slashes, so a listed path can be passed
            // straight back to a load.
            out.push_back(std::filesystem::relative(entry.path(), _root).generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Engine
