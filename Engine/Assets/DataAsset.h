// Authored data assets: one JSON file each under the assets' Data folder, loaded once
// per path, shared and read-only at run time. A subclass reads its fields in Read and
// computes derived values in OnEnable. References to other assets are paths, resolved
// when the referring asset loads.
#pragma once

#include <string>

namespace Engine {

class AssetReader;

class DataAsset {
public:
    virtual ~DataAsset() = default;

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
};

}  // namespace Engine
