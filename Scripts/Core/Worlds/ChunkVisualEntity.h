// The scene object of one chunk: builds the chunk's render mesh (opaque and
// see-through sub-meshes, drawn by the object's mesh renderer) and its collider
// mesh of solid blocks from a copy of its cells.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine {
class Mesh;
class MeshCollider;
class MeshFilter;
}  // namespace Engine
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }

namespace Tolvarin::Core::Worlds {

class WorldChunk;

class ChunkVisualEntity : public Engine::Component {
public:
    ~ChunkVisualEntity() override;

    // Rebuilds both meshes; the object is switched off when nothing is drawn.
    void Render(WorldChunk& chunk);

    bool IsInitialized = false;
    const Engine::Mesh& RenderMesh() const;
    const std::vector<glm::vec3>& ColliderVertices() const { return _colliderVertices; }
    const std::vector<std::uint32_t>& ColliderTriangles() const { return _colliderTriangles; }
    // Whether the collider takes part: only while it has vertices.
    bool ColliderEnabled() const { return _colliderEnabled; }
    // Which build of the whole world this was (0 before the first build).
    std::uint64_t LastBuildSerial() const { return _lastBuildSerial; }

    void Attach(WorldChunk* chunk) { _chunk = chunk; }
    WorldChunk* Chunk() const { return _chunk; }
    void SetBlockSettings(const Blocks::WorldBlockSettingsData* settings) { _blockSettings = settings; }
    void SetMeshFilter(Engine::MeshFilter* filter) { _meshFilter = filter; }
    void SetMeshCollider(Engine::MeshCollider* collider) { _meshCollider = collider; }

private:
    Engine::Mesh& MutableMesh();

    Engine::MeshFilter* _meshFilter = nullptr;
    Engine::MeshCollider* _meshCollider = nullptr;
    WorldChunk* _chunk = nullptr;
    const Blocks::WorldBlockSettingsData* _blockSettings = nullptr;
    std::vector<glm::vec3> _colliderVertices;
    std::vector<std::uint32_t> _colliderTriangles;
    bool _colliderEnabled = false;
    std::uint64_t _lastBuildSerial = 0;
};

}  // namespace Tolvarin::Core::Worlds
