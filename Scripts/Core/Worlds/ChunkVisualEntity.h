// The scene object of one chunk: builds the chunk's render and collider meshes from
// a copy of its cells and keeps them until the next build.
#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Worlds/ChunkMesher.h"

namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }

namespace Tolvarin::Core::Worlds {

class WorldChunk;

class ChunkVisualEntity : public Engine::Component {
public:
    ~ChunkVisualEntity() override;

    // Rebuilds both meshes; the object is switched off when nothing is drawn.
    void Render(WorldChunk& chunk);

    bool IsInitialized = false;
    // The render mesh as CPU buffers, until the renderer takes them.
    const ChunkMeshBuffers& Mesh() const { return _mesh; }
    bool ColliderEnabled() const { return _colliderEnabled; }
    // Which build of the whole world this was (0 before the first build).
    std::uint64_t LastBuildSerial() const { return _lastBuildSerial; }

    void Attach(WorldChunk* chunk) { _chunk = chunk; }
    WorldChunk* Chunk() const { return _chunk; }
    void SetBlockSettings(const Blocks::WorldBlockSettingsData* settings) { _blockSettings = settings; }

private:
    WorldChunk* _chunk = nullptr;
    const Blocks::WorldBlockSettingsData* _blockSettings = nullptr;
    ChunkMeshBuffers _mesh;
    bool _colliderEnabled = false;
    std::uint64_t _lastBuildSerial = 0;
};

}  // namespace Tolvarin::Core::Worlds
