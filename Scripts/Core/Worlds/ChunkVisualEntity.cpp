#include "Scripts/Core/Worlds/ChunkVisualEntity.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Worlds/ChunkVoxels.h"
#include "Scripts/Core/Worlds/WorldChunk.h"

namespace Tolvarin::Core::Worlds {
namespace {

std::uint64_t s_buildSerial = 0;

// One copy and one set of buffers serve every build (all on the main thread).
ChunkVoxels& ScratchVoxels() {
    static ChunkVoxels voxels;
    return voxels;
}

const Blocks::WorldBlockSettingsData& DefaultBlockSettings() {
    static const Blocks::WorldBlockSettingsData settings;
    return settings;
}

}  // namespace

ChunkVisualEntity::~ChunkVisualEntity() {
    if (_chunk) _chunk->DetachVisual();
}

void ChunkVisualEntity::Render(WorldChunk& chunk) {
    IsInitialized = true;
    _chunk = &chunk;
    _lastBuildSerial = ++s_buildSerial;
    ChunkVoxels& voxels = ScratchVoxels();
    chunk.CopyVoxels(voxels);
    BuildChunkMesh(voxels, _blockSettings ? *_blockSettings : DefaultBlockSettings(), _mesh);
    // The collider is rebuilt every time: a chunk dug empty must not keep its old one.
    _colliderEnabled = !_mesh.ColliderPositions.empty();
    gameObject()->SetActive(!_mesh.Empty());
}

}  // namespace Tolvarin::Core::Worlds
