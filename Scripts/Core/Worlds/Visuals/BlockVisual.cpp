/*
 * Builds a textured cube mesh for a block item from the shared voxel tables and hands it to the
 * mesh filter. Init lets the base class take the item first, then collects six faces into the
 * vertex lists, with _vertexIndex as the running start of the current face, and makes one mesh of
 * them.
 */
#include "Scripts/Core/Worlds/Visuals/BlockVisual.h"

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Core::Worlds {

void BlockVisual::Init(const Items::ItemData& data) {
    ItemVisual::Init(data);
    _blockSettings = &Visuals::BlockSettings();
    const auto* block = dynamic_cast<const Items::BlockData*>(&data);
    if (!block) {
        Engine::Log::Error("Failed to init block visual " + data.InvItemId());
        return;
    }
    _data = block;
    const Blocks::WorldBlockSettingsData& s = *_blockSettings;
    const glm::vec3 p = transform().localPosition();
    for (int f = 0; f < 6; ++f) {
        const auto face = static_cast<std::size_t>(f);
        const int tile = block->GetTextureID(f);
        for (std::size_t i = 0; i < 4; ++i) {
            // Faces do not share vertices, since each needs its own normal, tangent and tile: one
            // cube takes 24 vertices for its 8 corners.
            _vertices.push_back(p + s.voxelVerts[static_cast<std::size_t>(s.voxelTris[face][i])]);
            _normals.push_back(glm::vec3(s.faceChecks[face]));
            _tangents.push_back(s.tangents[face]);
            _uvs.push_back(s.AtlasUV(tile, s.voxelUvs[i]));
        }
        const int v = _vertexIndex;
        // Both triangles share the edge from v + 1 to v + 2. The second face, with v = 4, gives 4,
        // 5, 6 and 6, 5, 7.
        _triangles.insert(_triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
        _vertexIndex += 4;
    }
    auto mesh = std::make_shared<Engine::Mesh>("BlockVisual");
    mesh->SetVertices(_vertices);
    mesh->SetTriangles(_triangles);
    mesh->SetUVs(_uvs);
    mesh->SetNormals(_normals);
    mesh->SetTangents(_tangents);
    if (!_meshFilter) _meshFilter = GetComponent<Engine::MeshFilter>();
    if (_meshFilter) _meshFilter->SetSharedMesh(std::move(mesh));
}

}  // namespace Tolvarin::Core::Worlds
