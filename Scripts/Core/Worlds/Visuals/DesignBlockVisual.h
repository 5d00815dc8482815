// An authoring preview of one block: its own mesh template at the origin with the
// block's atlas tiles, every face drawn.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class Mesh; class MeshFilter; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }
namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds {

class DesignBlockVisual : public Engine::Component {
public:
    // Editor-set.
    Engine::MeshFilter* _meshFilter = nullptr;
    const Items::BlockData* _data = nullptr;

    void Init(const Items::BlockData& data);
    // The editor action: rebuilds from _data.
    void DebugInit();

private:
    const Blocks::WorldBlockSettingsData* _blockSettings = nullptr;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::vector<glm::vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<glm::vec2> _uvs;
    int _vertexIndex = 0;
};

}  // namespace Tolvarin::Core::Worlds
