// Loads data assets by path below the assets' Data folder, once per path. An asset
// file names its type in "$type" when the requested type has subclasses; types are
// registered by name (see ENGINE_REGISTER_ASSET).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Assets/DataAsset.h"

namespace Engine {

class AssetDatabase {
public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    explicit AssetDatabase(std::filesystem::path dataRoot);
    ~AssetDatabase();

    // The database of the running game, or null.
    static AssetDatabase* Current() { return s_current; }
    static void SetCurrent(AssetDatabase* db) { s_current = db; }

    const std::filesystem::path& dataRoot() const { return _root; }

    // Loads (or returns the already loaded) asset. On failure returns null and sets error.
    template <class T>
    T* TryLoad(const std::string& path, std::string& error) {
        DataAsset* a = LoadAny(path, error, [] { return MakeDefault<T>(); });
        if (!a) return nullptr;
        auto* t = dynamic_cast<T*>(a);
        if (!t) error = path + ": the asset is not of the expected type";
        return t;
    }

    // Loads an asset, logging the error and returning null on failure.
    template <class T>
    T* Load(const std::string& path) {
        std::string error;
        T* t = TryLoad<T>(path, error);
        if (!t) {
            LogFailure(error);
            _lastError = error;
        }
        return t;
    }
    // The error of the last failed Load, naming the file; empty when none failed.
    const std::string& lastError() const { return _lastError; }

    // Loads an asset or throws AssetError (for loaders that stop at the first bad field).
    template <class T>
    T* LoadOrThrow(const std::string& path) {
        std::string error;
        T* t = TryLoad<T>(path, error);
        if (!t) throw AssetError(error);
        return t;
    }

    // All asset paths below a folder of the Data root, sorted.
    std::vector<std::string> ListAssets(const std::string& folder) const;

    static void RegisterType(const std::string& typeName, Factory factory);

    // "a/./b.json" becomes "a/b.json"; false for a path that leaves the Data folder.
    static bool TryNormalizePath(const std::string& path, std::string& out);

private:
    friend class AssetReader;
    template <class T>
    static std::unique_ptr<DataAsset> MakeDefault() {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>();
        }
    }
    DataAsset* LoadAny(const std::string& path, std::string& error, const std::function<std::unique_ptr<DataAsset>()>& fallback);
    static void LogFailure(const std::string& error);

    std::filesystem::path _root;
    std::string _lastError;
    std::map<std::string, std::unique_ptr<DataAsset>> _loaded;
    std::vector<std::string> _loading;  // for reference cycles
    static inline AssetDatabase* s_current = nullptr;
};

struct AssetTypeRegistration {
    AssetTypeRegistration(const char* name, AssetDatabase::Factory factory) {
        AssetDatabase::RegisterType(name, std::move(factory));
    }
};

}  // namespace Engine

// Registers a concrete asset type under its name for "$type" lookups.
#define ENGINE_REGISTER_ASSET(Type)                                                         \
    static const ::Engine::AssetTypeRegistration s_assetRegistration_##Type(#Type, [] {   \
        return std::unique_ptr<::Engine::DataAsset>(std::make_unique<Type>());            \
    })
