// A multi-block design placed as one piece (a tree): blocks at offsets from an anchor.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds::Data {

struct DesignBlockModel {
    glm::ivec3 Position{0};
    Items::BlockData* BlockData = nullptr;
    DesignBlockModel() = default;
    DesignBlockModel(glm::ivec3 position, Items::BlockData* blockData) : Position(position), BlockData(blockData) {}
    // Back mirrors x; Right and Left swap x and z.
    glm::ivec3 GetOrientedPosition(Utils::GridOrientationType orientation) const;
    void Read(const Engine::AssetReader& r);
};

class DesignBlockPresetData : public Engine::DataAsset {
public:
    std::string Name;
    std::string Icon;
    std::vector<DesignBlockModel> Blocks;
    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Worlds::Data
