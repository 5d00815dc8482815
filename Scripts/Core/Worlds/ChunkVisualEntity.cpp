#include "Scripts/Core/Worlds/ChunkVisualEntity.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Worlds/ChunkMesher.h"
#include "Scripts/Core/Worlds/WorldChunk.h"

namespace Tolvarin::Core::Worlds {
namespace {

std::uint64_t s_buildSerial = 0;

// One copy and one set of buffers serve every build (all on the main thread); the
// meshes keep their own storage, so a rebuild allocates only when a chunk grows.
ChunkVoxels& ScratchVoxels() {
    static ChunkVoxels voxels;
    return voxels;
}

PackedChunkMesh& ScratchBuffers() {
    static PackedChunkMesh buffers;
    return buffers;
}

const Blocks::WorldBlockSettingsData& DefaultBlockSettings() {
    static const Blocks::WorldBlockSettingsData settings;
    return settings;
}

}  // namespace

ChunkVisualEntity::~ChunkVisualEntity() {
    if (_chunk) _chunk->DetachVisual();
}

Engine::Mesh& ChunkVisualEntity::MutableMesh() {
    if (!_meshFilter) _meshFilter = gameObject()->GetComponent<Engine::MeshFilter>();
    if (!_meshFilter) _meshFilter = gameObject()->AddComponent<Engine::MeshFilter>();
    return _meshFilter->mesh();
}

const Engine::Mesh& ChunkVisualEntity::RenderMesh() const { return const_cast<ChunkVisualEntity*>(this)->MutableMesh(); }

void ChunkVisualEntity::Render(WorldChunk& chunk) {
    IsInitialized = true;
    _chunk = &chunk;
    _lastBuildSerial = ++s_buildSerial;
    ChunkVoxels& voxels = ScratchVoxels();
    PackedChunkMesh& buffers = ScratchBuffers();
    chunk.CopyVoxels(voxels);
    BuildChunkMesh(voxels, _blockSettings ? *_blockSettings : DefaultBlockSettings(), buffers);

    Engine::Mesh& mesh = MutableMesh();
    const bool drawn = !buffers.Empty();
    if (!drawn) {
        mesh.Clear();
    } else {
        // The mesher's lists are sound by construction: handed over as they are, and
        // the mesh's old storage comes back for the next build.
        Engine::PackedIndexList* subMeshes[] = {&buffers.Indices, &buffers.CutoutIndices};
        mesh.SwapInPacked(buffers.Vertices, buffers.Origin, subMeshes, Engine::Bounds::FromMinMax(buffers.BoundsMin, buffers.BoundsMax));
        mesh.SetFacingGroups(0, buffers.Groups, buffers.Steps[0]);
        mesh.SetFacingGroups(1, buffers.CutoutGroups, buffers.Steps[1]);
        // In a window the GPU keeps the mesh; the CPU copy goes after upload.
        mesh.SetReleaseAfterUpload(true);
    }
    // The collider is rebuilt every time: a chunk dug empty must not keep its old one.
    _colliderVertices.swap(buffers.ColliderPositions);
    _colliderTriangles.swap(buffers.ColliderIndices);
    _colliderEnabled = !_colliderVertices.empty();
    if (_meshCollider) {
        if (_colliderEnabled) {
            // Signed and unsigned ints share one layout; the indices are all small.
            _meshCollider->SetTriangles(_colliderVertices, std::span<const int>(reinterpret_cast<const int*>(_colliderTriangles.data()),
                                                                                _colliderTriangles.size()));
        } else {
            _meshCollider->Clear();
        }
        _meshCollider->SetEnabled(_colliderEnabled);
    }
    gameObject()->SetActive(drawn);
}

}  // namespace Tolvarin::Core::Worlds
