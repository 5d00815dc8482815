/*
 * Maps a tile number and a corner within the tile to atlas coordinates, and loads the few block
 * settings an asset may change.
 */
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Blocks {

ENGINE_REGISTER_ASSET(WorldBlockSettingsData);

glm::vec2 WorldBlockSettingsData::AtlasUV(int tile, glm::vec2 uv) const {
    const int a = TextureAtlasSizeInBlocks;
    const float s = NormalizedBlockTextureSize();
    const int column = tile % a;
    const int row = tile / a;
    // Rows count down from the top while V grows upwards. With 8 tiles a side, tile 10 is column
    // 2, row 1, and its corner (0,0) lands on (0.25, 0.75).
    return {s * static_cast<float>(column) + s * uv.x, 1.0f - s * static_cast<float>(row) - s + s * uv.y};
}

void WorldBlockSettingsData::Read(const Engine::AssetReader& r) {
    r.Optional("FACE_VERTICES_COUNT", FACE_VERTICES_COUNT);
    r.Optional("TextureAtlasSizeInBlocks", TextureAtlasSizeInBlocks);
    // Zero would make AtlasUV divide by zero.
    if (TextureAtlasSizeInBlocks < 1) r.Fail("TextureAtlasSizeInBlocks", "must be at least 1");
    r.Optional("Size", Size);
    r.Optional("Center", Center);
}

}  // namespace Tolvarin::Core::Blocks
