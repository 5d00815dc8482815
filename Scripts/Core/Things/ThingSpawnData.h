// A thing placed by an island's designer: which thing, its anchor cell, facing,
// state byte and extra text (a chest's contents). Turned into a thing save record
// when the island is first visited.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Utils/GridOrientationType.h"

namespace Tolvarin::Core::Things {

struct ThingSpawnData {
    const Items::ThingItemData* Data = nullptr;
    glm::ivec3 GridPosition{0};
    Utils::GridOrientationType Orientation = Utils::GridOrientationType::Forward;
    std::uint8_t Status = 0;
    std::string AdditionalData;

    void Read(const Engine::AssetReader& r) {
        r.Field("Data", Data);
        r.Field("GridPosition", GridPosition);
        r.Optional("Orientation", Orientation);
        r.Optional("Status", Status);
        r.Optional("AdditionalData", AdditionalData);
    }
};

}  // namespace Tolvarin::Core::Things
