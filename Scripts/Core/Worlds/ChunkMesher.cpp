#include "Scripts/Core/Worlds/ChunkMesher.h"

#include <cmath>

#include "Scripts/Core/Blocks/BlockMeshData.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/BlockData.h"

namespace Tolvarin::Core::Worlds {

using Blocks::WorldBlockSettingsData;
using Items::BlockData;

void ChunkVoxels::Reset(glm::ivec3 dimension, glm::ivec3 origin) {
    Dimension = dimension;
    Origin = origin;
    BlockCount = 0;
    const glm::ivec3 padded = dimension + 2;
    Cells.assign(static_cast<std::size_t>(padded.x * padded.y * padded.z), VoxelCell{});
}

void ChunkMeshBuffers::Clear() {
    Positions.clear();
    Normals.clear();
    UVs.clear();
    Indices.clear();
    CutoutIndices.clear();
    ColliderPositions.clear();
    ColliderIndices.clear();
}

namespace {

// A rotation about the vertical axis, exact for quarter turns.
struct Yaw {
    float c = 1.0f, s = 0.0f;
    explicit Yaw(float degrees) {
        const float d = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
        if (d == 0.0f) { c = 1; s = 0; }
        else if (d == 90.0f) { c = 0; s = 1; }
        else if (d == 180.0f) { c = -1; s = 0; }
        else if (d == 270.0f) { c = 0; s = -1; }
        else {
            const float r = glm::radians(d);
            c = std::cos(r);
            s = std::sin(r);
        }
    }
    glm::vec3 operator()(glm::vec3 v) const { return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c}; }
    bool IsIdentity() const { return c == 1.0f && s == 0.0f; }
};

bool IsSolidCube(const VoxelCell& cell) { return cell.Block && cell.Hides; }

// True when no face of the chunk can be seen: every cell is an opaque block and so is
// every cell that touches the chunk through a face.
bool IsSealed(const ChunkVoxels& v) {
    const glm::ivec3 d = v.Dimension;
    if (v.BlockCount != d.x * d.y * d.z) return false;
    for (int z = 0; z < d.z; ++z)
        for (int y = 0; y < d.y; ++y)
            for (int x = 0; x < d.x; ++x) {
                const VoxelCell& c = v.At({x, y, z});
                if (!IsSolidCube(c) || c.Block->AlwaysRenderNeighborFace) return false;
            }
    for (int z = 0; z < d.z; ++z)
        for (int y = 0; y < d.y; ++y)
            if (!v.At({-1, y, z}).Hides || !v.At({d.x, y, z}).Hides) return false;
    for (int z = 0; z < d.z; ++z)
        for (int x = 0; x < d.x; ++x)
            if (!v.At({x, -1, z}).Hides || !v.At({x, d.y, z}).Hides) return false;
    for (int y = 0; y < d.y; ++y)
        for (int x = 0; x < d.x; ++x)
            if (!v.At({x, y, -1}).Hides || !v.At({x, y, d.z}).Hides) return false;
    return true;
}

}  // namespace

void BuildChunkMesh(const ChunkVoxels& v, const WorldBlockSettingsData& settings, ChunkMeshBuffers& out) {
    out.Clear();
    if (v.BlockCount == 0 || IsSealed(v)) return;

    const glm::vec3 center = settings.Center;
    const glm::ivec3 d = v.Dimension;
    for (int z = 0; z < d.z; ++z) {
        for (int y = 0; y < d.y; ++y) {
            for (int x = 0; x < d.x; ++x) {
                const glm::ivec3 local(x, y, z);
                const VoxelCell& cell = v.At(local);
                const BlockData* block = cell.Block;
                if (!block || !block->Mesh) continue;
                const glm::vec3 cellPosition = glm::vec3(v.Origin + local);
                const Yaw yaw(block->GetBlockRotationByOrientation(static_cast<Utils::GridOrientationType>(cell.Orientation)).y);
                const auto& faces = block->Mesh->FacesData;
                auto& indices = block->ShowsNeighborFaces() ? out.CutoutIndices : out.Indices;
                for (std::size_t f = 0; f < faces.size() && f < settings.faceChecks.size(); ++f) {
                    if (!block->AlwaysRenderNeighborFace && v.At(local + settings.faceChecks[f]).Hides) continue;
                    const int tile = block->GetTextureID(static_cast<int>(f));
                    const auto& face = faces[f];
                    const auto base = static_cast<std::uint32_t>(out.Positions.size());
                    const auto colliderBase = static_cast<std::uint32_t>(out.ColliderPositions.size());
                    for (const auto& vertex : face.VerticesData) {
                        const glm::vec3 p = (yaw.IsIdentity() ? vertex.Position : yaw(vertex.Position - center) + center) + cellPosition;
                        out.Positions.push_back(p);
                        // Normals turn with the block, or lighting would face the old way.
                        out.Normals.push_back(yaw(vertex.Normal));
                        out.UVs.push_back(settings.AtlasUV(tile, vertex.UV));
                        if (block->IsSolid) out.ColliderPositions.push_back(p);
                    }
                    for (int k : face.Triangles) {
                        indices.push_back(base + static_cast<std::uint32_t>(k));
                        if (block->IsSolid) out.ColliderIndices.push_back(colliderBase + static_cast<std::uint32_t>(k));
                    }
                }
            }
        }
    }
}

}  // namespace Tolvarin::Core::Worlds
