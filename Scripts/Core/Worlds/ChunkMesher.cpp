#include "Scripts/Core/Worlds/ChunkMesher.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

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
    Tangents.clear();
    UVs.clear();
    Indices.clear();
    CutoutIndices.clear();
    ColliderPositions.clear();
    ColliderIndices.clear();
}

namespace {

// A quarter turn about the vertical axis, exact (see-through shapes only turn).
struct Yaw {
    float c = 1.0f, s = 0.0f;
    Yaw() = default;
    explicit Yaw(Utils::GridOrientationType o) {
        // Forward 180, Back 0, Right 270, Left 90 degrees.
        switch (o) {
            case Utils::GridOrientationType::Forward: c = -1; s = 0; break;
            case Utils::GridOrientationType::Right: c = 0; s = -1; break;
            case Utils::GridOrientationType::Left: c = 0; s = 1; break;
            default: break;
        }
    }
    glm::vec3 operator()(glm::vec3 v) const { return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c}; }
};

// Grows a list to hold n more entries and returns where they go; the list is cut to
// its real length at the end, so its storage is kept between builds.
template <class T>
T* Grow(std::vector<T>& list, std::size_t& used, std::size_t n) {
    if (used + n > list.size()) list.resize(std::max(list.size() * 2, used + n));
    T* out = list.data() + used;
    used += n;
    return out;
}

// The tangent of a flat face from its first triangle (the direction u grows in).
glm::vec4 FaceTangent(const glm::vec3* p, const glm::vec2* uv, glm::vec3 normal, const int* tri) {
    const glm::vec3 e1 = p[tri[1]] - p[tri[0]], e2 = p[tri[2]] - p[tri[0]];
    const glm::vec2 d1 = uv[tri[1]] - uv[tri[0]], d2 = uv[tri[2]] - uv[tri[0]];
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (std::fabs(det) < 1e-20f) return {1, 0, 0, 1};
    const glm::vec3 t = (e1 * d2.y - e2 * d1.y) / det;
    const glm::vec3 b = (e2 * d1.x - e1 * d2.x) / det;
    glm::vec3 ortho = t - normal * glm::dot(normal, t);
    const float len = glm::length(ortho);
    if (len < 1e-20f) return {1, 0, 0, 1};
    ortho /= len;
    return {ortho, glm::dot(glm::cross(normal, ortho), b) < 0.0f ? -1.0f : 1.0f};
}

// A block's faces ready to place: UVs on the atlas, normals and tangents turned by
// the orientation, positions relative to the cell. Built once per block, orientation
// and settings, since definitions never change while the game runs.
struct FaceTemplate {
    int count = 0;
    glm::vec3 positions[16];
    glm::vec3 normals[16];
    glm::vec2 uvs[16];
    glm::vec4 tangent{1, 0, 0, 1};
    const std::vector<int>* triangles = nullptr;
};

struct BlockTemplate {
    std::vector<FaceTemplate> faces;
};

const BlockTemplate& TemplateOf(const BlockData* block, std::uint8_t orientation, const WorldBlockSettingsData& settings) {
    struct Key {
        const BlockData* block;
        std::uint8_t orientation;
        const WorldBlockSettingsData* settings;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.block) ^ (std::hash<const void*>()(k.settings) << 1) ^ k.orientation;
        }
    };
    static std::unordered_map<Key, BlockTemplate, KeyHash> cache;
    const bool turns = block->AlwaysRenderNeighborFace;
    const Key key{block, turns ? orientation : std::uint8_t(1), &settings};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;

    BlockTemplate t;
    const Yaw yaw = turns ? Yaw(static_cast<Utils::GridOrientationType>(orientation)) : Yaw();
    const glm::vec3 center = settings.Center;
    const auto& faces = block->Mesh->FacesData;
    for (std::size_t f = 0; f < faces.size() && f < settings.faceChecks.size(); ++f) {
        FaceTemplate ft;
        const auto& face = faces[f];
        ft.count = static_cast<int>(std::min<std::size_t>(face.VerticesData.size(), 16));
        ft.triangles = &face.Triangles;
        const int tile = block->GetTextureID(static_cast<int>(f));
        for (int i = 0; i < ft.count; ++i) {
            const auto& vertex = face.VerticesData[static_cast<std::size_t>(i)];
            ft.positions[i] = turns ? yaw(vertex.Position - center) + center : vertex.Position;
            // Normals turn with the block, or lighting would face the old way.
            ft.normals[i] = turns ? yaw(vertex.Normal) : vertex.Normal;
            ft.uvs[i] = settings.AtlasUV(tile, vertex.UV);
        }
        if (ft.count >= 3 && face.Triangles.size() >= 3)
            ft.tangent = FaceTangent(ft.positions, ft.uvs, ft.normals[0], face.Triangles.data());
        else
            ft.count = 0;
        t.faces.push_back(ft);
    }
    return cache.emplace(key, std::move(t)).first->second;
}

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

bool CollidesAsCell(const BlockData& block) { return block.IsSolid && block.Mesh && block.Mesh->FillsCell(); }

void BuildChunkMesh(const ChunkVoxels& v, const WorldBlockSettingsData& settings, ChunkMeshBuffers& out) {
    if (v.BlockCount == 0 || IsSealed(v)) {
        out.Clear();
        return;
    }
    // The lists keep their length from the last build and are written from the start.
    const glm::ivec3 d = v.Dimension;
    std::size_t vertices = 0, colliderVertices = 0, indices = 0, cutoutIndices = 0, colliderIndices = 0;
    const BlockData* lastBlock = nullptr;
    std::uint8_t lastOrientation = 0;
    const BlockTemplate* lastTemplate = nullptr;
    // Neighbours by flat offset in the padded copy, in face order.
    const int strideY = d.x + 2, strideZ = (d.x + 2) * (d.y + 2);
    int neighbourOffset[6];
    for (std::size_t f = 0; f < 6; ++f) {
        const glm::ivec3 c = settings.faceChecks[f];
        neighbourOffset[f] = c.x + strideY * c.y + strideZ * c.z;
    }
    const VoxelCell* cells = v.Cells.data();
    for (int z = 0; z < d.z; ++z) {
        for (int y = 0; y < d.y; ++y) {
            const int rowStart = v.IndexOf({0, y, z});
            for (int x = 0; x < d.x; ++x) {
                const int index = rowStart + x;
                const VoxelCell& cell = cells[index];
                const BlockData* block = cell.Block;
                if (!block || !block->Mesh) continue;
                // Neighbouring cells mostly hold the same block.
                if (block != lastBlock || cell.Orientation != lastOrientation) {
                    lastTemplate = &TemplateOf(block, cell.Orientation, settings);
                    lastBlock = block;
                    lastOrientation = cell.Orientation;
                }
                const glm::vec3 cellPosition = glm::vec3(v.Origin + glm::ivec3(x, y, z));
                const bool alwaysDrawn = block->AlwaysRenderNeighborFace;
                const bool meshCollides = block->IsSolid && !CollidesAsCell(*block);
                const bool seeThrough = block->ShowsNeighborFaces();
                auto& faceIndices = seeThrough ? out.CutoutIndices : out.Indices;
                std::size_t& faceIndexCount = seeThrough ? cutoutIndices : indices;
                const auto& faces = lastTemplate->faces;
                for (std::size_t f = 0; f < faces.size(); ++f) {
                    const FaceTemplate& face = faces[f];
                    if (face.count == 0) continue;
                    if (!alwaysDrawn && cells[index + neighbourOffset[f]].Hides) continue;
                    const auto n = static_cast<std::size_t>(face.count);
                    const auto base = static_cast<std::uint32_t>(vertices);
                    glm::vec3* p = Grow(out.Positions, vertices, n);
                    if (out.Normals.size() < vertices) {
                        out.Normals.resize(out.Positions.size());
                        out.UVs.resize(out.Positions.size());
                        out.Tangents.resize(out.Positions.size());
                    }
                    glm::vec3* nrm = out.Normals.data() + base;
                    glm::vec2* uv = out.UVs.data() + base;
                    glm::vec4* tan = out.Tangents.data() + base;
                    for (std::size_t i = 0; i < n; ++i) {
                        p[i] = face.positions[i] + cellPosition;
                        nrm[i] = face.normals[i];
                        uv[i] = face.uvs[i];
                        tan[i] = face.tangent;
                    }
                    const auto& triangles = *face.triangles;
                    std::uint32_t* idx = Grow(faceIndices, faceIndexCount, triangles.size());
                    for (std::size_t k = 0; k < triangles.size(); ++k) idx[k] = base + static_cast<std::uint32_t>(triangles[k]);
                    if (meshCollides) {
                        const auto colliderBase = static_cast<std::uint32_t>(colliderVertices);
                        glm::vec3* cp = Grow(out.ColliderPositions, colliderVertices, n);
                        for (std::size_t i = 0; i < n; ++i) cp[i] = p[i];
                        std::uint32_t* ci = Grow(out.ColliderIndices, colliderIndices, triangles.size());
                        for (std::size_t k = 0; k < triangles.size(); ++k)
                            ci[k] = colliderBase + static_cast<std::uint32_t>(triangles[k]);
                    }
                }
            }
        }
    }
    out.Positions.resize(vertices);
    out.Normals.resize(vertices);
    out.UVs.resize(vertices);
    out.Tangents.resize(vertices);
    out.Indices.resize(indices);
    out.CutoutIndices.resize(cutoutIndices);
    out.ColliderPositions.resize(colliderVertices);
    out.ColliderIndices.resize(colliderIndices);
}

}  // namespace Tolvarin::Core::Worlds
