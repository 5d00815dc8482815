// A block item as a one-block cube with the block's atlas tiles, built once at
// the visual's local position.
#pragma once

#include <vector>

#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Engine { class MeshFilter; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }
namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds {

class BlockVisual : public ItemVisual {
public:
    // Editor-set.
    Engine::MeshFilter* _meshFilter = nullptr;

    // Logs and keeps the previous mesh when data is not a block.
    void Init(const Items::ItemData& data) override;
    const Items::BlockData* data() const { return _data; }

private:
    const Blocks::WorldBlockSettingsData* _blockSettings = nullptr;
    const Items::BlockData* _data = nullptr;
    int _vertexIndex = 0;
    std::vector<glm::vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<glm::vec2> _uvs;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec4> _tangents;
};

}  // namespace Tolvarin::Core::Worlds
