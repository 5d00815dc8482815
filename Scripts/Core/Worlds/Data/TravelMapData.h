// An island's place on the travel map and the boat level needed to reach it.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Persistence/SaveEnums.h"

namespace Tolvarin::Core::Worlds::Data {

struct TravelMapData {
    std::string DiscoveredSprite;    // texture path
    std::string UndiscoveredSprite;  // texture path
    IslandDiscoveryType DiscoveryType = IslandDiscoveryType::Default;
    glm::vec2 Position{0.0f};

    void Read(const Engine::AssetReader& r) {
        r.Optional("DiscoveredSprite", DiscoveredSprite);
        r.Optional("UndiscoveredSprite", UndiscoveredSprite);
        r.Optional("DiscoveryType", DiscoveryType);
        r.Optional("Position", Position);
    }
};

}  // namespace Tolvarin::Core::Worlds::Data
