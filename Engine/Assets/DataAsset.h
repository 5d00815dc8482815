// Authored data assets: one JSON file each under the assets' Data folder, loaded once
// per path, shared and read-only at run time. A subclass reads its fields in Read and
// computes derived values in OnEnable. References to other assets are paths, resolved
// when the referring asset loads.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace Engine {

class AssetReader;

class DataAsset {
public:
    DataAsset() : _instanceId(NextInstanceId()) {}
    // A copy is another asset: it gets its own instance id.
    DataAsset(const DataAsset& other) : _assetPath(other._assetPath), _name(other._name), _instanceId(NextInstanceId()) {}
    DataAsset& operator=(const DataAsset& other) {
        _assetPath = other._assetPath;
        _name = other._name;
        return *this;
    }
    virtual ~DataAsset() = default;

    // Unique for the whole run, never reused: caches keyed by it cannot mistake a new
    // asset for a freed one that lived at the same address.
    std::uint64_t instanceId() const { return _instanceId; }

    // The path below the Data folder, such as "World/CreativeWorldSettings.json".
    const std::string& assetPath() const { return _assetPath; }
    // The asset's name: its file name without extension.
    const std::string& name() const { return _name; }

    virtual void Read(const AssetReader& reader) = 0;
    virtual void OnEnable() {}

private:
    friend class AssetDatabase;
    std::string _assetPath;
    std::string _name;
    std::uint64_t _instanceId;

    static std::uint64_t NextInstanceId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

}  // namespace Engine
