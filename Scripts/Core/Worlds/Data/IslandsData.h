// The island catalogue: the default island (the first real one), the tutorial
// island, the other travel targets, and the lookup by world name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Worlds::Data {

class IslandData;

class IslandsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "World/Islands/AllIslands.json";

    IslandData* DefaultIsland = nullptr;
    IslandData* TutorialIsland = nullptr;
    // Never lists DefaultIsland itself.
    std::vector<IslandData*> Islands;

    // Islands by WorldName, the default island added last.
    const std::map<std::string, IslandData*>& IslandsByName() const { return _islandsByName; }
    // The island of that name, else the default island.
    IslandData* Find(const std::string& worldName) const;

    // Builds IslandsByName; false (with the reason) when Islands lists the default
    // island or two islands share a world name.
    bool TryBuildLookup(std::string& error);

    void Read(const Engine::AssetReader& reader) override;

private:
    std::map<std::string, IslandData*> _islandsByName;
};

}  // namespace Tolvarin::Core::Worlds::Data
