// The chunk builder: turns a chunk copy into CPU mesh buffers (render and
// collider). Pure over its input; uploading the buffers is a separate step.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/PackedVertex.h"
#include "Scripts/Core/Worlds/ChunkVoxels.h"

namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }
namespace Tolvarin::Core::Items { class BlockData; }

namespace Tolvarin::Core::Worlds {

struct ChunkMeshBuffers {
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec4> Tangents;  // w: the bitangent's sign
    std::vector<glm::vec2> UVs;
    std::vector<std::uint32_t> Indices;        // opaque blocks
    std::vector<std::uint32_t> CutoutIndices;  // see-through blocks (glass, leaves, plants)
    // Solid blocks that do not fill their cell (the world's cell grid holds the rest).
    std::vector<glm::vec3> ColliderPositions;
    std::vector<std::uint32_t> ColliderIndices;
    // The box of Positions (zero when empty), taken without another pass over them.
    glm::vec3 BoundsMin{0.0f}, BoundsMax{0.0f};

    void Clear();
    bool Empty() const { return Positions.empty(); }
};

using Engine::AnyFacing;
using Engine::FacingGroup;
using Engine::FacingGroupCount;
using Engine::FacingStep;
using Engine::FirstDiagonalFacing;

// The same build in compact vertices from the chunk's origin, as the game draws it.
// Both index lists come in groups by the direction the faces look (+x, -x, +y, -y,
// +z, -z, the level diagonals, then the rest), so a renderer can skip the groups that
// face away.
struct PackedChunkMesh {
    Engine::PackedVertexList Vertices;
    Engine::PackedIndexList Indices;        // opaque blocks
    Engine::PackedIndexList CutoutIndices;  // see-through blocks
    std::vector<glm::vec3> ColliderPositions;
    std::vector<std::uint32_t> ColliderIndices;
    glm::vec3 Origin{0.0f};
    glm::vec3 BoundsMin{0.0f}, BoundsMax{0.0f};
    FacingGroup Groups[FacingGroupCount];        // ranges of Indices, in world space
    FacingGroup CutoutGroups[FacingGroupCount];  // ranges of CutoutIndices
    std::vector<FacingStep> Steps[2];            // of the groups of Indices, CutoutIndices

    void Clear();
    bool Empty() const { return Vertices.empty(); }
};

// Solid blocks whose mesh fills the cell collide as grid cells, without triangles.
bool CollidesAsCell(const Items::BlockData& block);

// Rebuilds out (cleared first) from the chunk copy. Chunks with no blocks, or that
// are full of opaque cubes inside an opaque border, are skipped without walking cells.
void BuildChunkMesh(const ChunkVoxels& voxels, const Blocks::WorldBlockSettingsData& settings, ChunkMeshBuffers& out);
// The same walk into compact vertices; positions decode to the float build's within
// half a 1/1024 step, and the indices are the same.
void BuildChunkMesh(const ChunkVoxels& voxels, const Blocks::WorldBlockSettingsData& settings, PackedChunkMesh& out);

}  // namespace Tolvarin::Core::Worlds
