// Geometry shared by every block mesh: the cube's corners and faces, the neighbour
// offset of each face, the atlas size and the block centre used as rotation pivot.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Blocks {

class WorldBlockSettingsData : public Engine::DataAsset {
public:
    int FACE_VERTICES_COUNT = 4;
    int TextureAtlasSizeInBlocks = 8;
    glm::vec3 Size{1.0f};
    glm::vec3 Center{0.5f};
    std::array<glm::vec3, 8> voxelVerts{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}};
    std::array<glm::ivec3, 6> faceChecks{{{0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}}};
    std::array<glm::vec4, 6> tangents{{{1, 0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0, -1}, {-1, 0, 0, -1}, {0, 0, 1, -1}, {0, 0, 1, -1}}};
    std::array<std::array<int, 4>, 6> voxelTris{{{0, 3, 1, 2}, {5, 6, 4, 7}, {3, 7, 2, 6}, {1, 5, 0, 4}, {4, 7, 0, 3}, {1, 2, 5, 6}}};
    std::array<std::string, 6> faceNames{"Back", "Front", "Top", "Bottom", "Left", "Right"};
    std::array<glm::vec2, 4> voxelUvs{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

    float NormalizedBlockTextureSize() const { return 1.0f / static_cast<float>(TextureAtlasSizeInBlocks); }
    // The atlas UV of a tile corner; tile 0 is the top-left tile.
    glm::vec2 AtlasUV(int tile, glm::vec2 uv) const;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Blocks
