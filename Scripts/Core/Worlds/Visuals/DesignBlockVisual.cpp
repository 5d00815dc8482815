/*
 * Rebuilds a preview mesh from a block's own template, face by face, each with its atlas tile.
 * Init can be called again for another block: it empties its lists, refills them and updates the
 * same mesh object, and DebugInit repeats this for the stored block. The block is kept by pointer,
 * so it must live as long as DebugInit may be called.
 */
#include "Scripts/Core/Worlds/Visuals/DesignBlockVisual.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Scripts/Core/Blocks/BlockMeshData.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Core::Worlds {

void DesignBlockVisual::DebugInit() {
    if (_data) Init(*_data);
}

void DesignBlockVisual::Init(const Items::BlockData& data) {
    _data = &data;
    _blockSettings = &Visuals::BlockSettings();
    if (!_mesh) _mesh = std::make_shared<Engine::Mesh>("DesignBlock");
    // A preview shows the template as it is: nothing is culled, nothing is kept from before.
    _vertices.clear();
    _triangles.clear();
    _uvs.clear();
    _vertexIndex = 0;
    // A block without a template leaves the lists empty, so the preview gets a mesh with no faces.
    if (data.Mesh) {
        const auto& faces = data.Mesh->FacesData;
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const int tile = data.GetTextureID(static_cast<int>(f));
            for (const auto& vertex : faces[f].VerticesData) {
                _vertices.push_back(vertex.Position);
                _uvs.push_back(_blockSettings->AtlasUV(tile, vertex.UV));
            }
            // Triangle indices count from 0 within each face: after a first face of 4 vertices,
            // index 2 of the next one becomes 6.
            for (int t : faces[f].Triangles) _triangles.push_back(_vertexIndex + t);
            _vertexIndex += static_cast<int>(faces[f].VerticesData.size());
        }
    }
    _mesh->Clear();
    _mesh->SetVertices(_vertices);
    _mesh->SetTriangles(_triangles);
    _mesh->SetUVs(_uvs);
    _mesh->RecalculateNormals();
    if (!_meshFilter) _meshFilter = GetComponent<Engine::MeshFilter>();
    if (_meshFilter) _meshFilter->SetSharedMesh(_mesh);
}

}  // namespace Tolvarin::Core::Worlds
