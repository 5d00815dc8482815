#include "Scripts/Core/Worlds/ChunkMesher.h"

#include <algorithm>
#include <bit>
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

void ChunkVoxels::Reuse(glm::ivec3 dimension, glm::ivec3 origin) {
    const glm::ivec3 padded = dimension + 2;
    if (dimension != Dimension || Cells.size() != static_cast<std::size_t>(padded.x * padded.y * padded.z)) {
        Reset(dimension, origin);
        return;
    }
    Origin = origin;
    BlockCount = 0;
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

// Makes a list at least needed entries long. The lists are cut to their real length
// at the end of a build and keep their storage; within it a list grows only as far as
// needed, since every entry it grows by is cleared first.
template <class T>
void Fit(std::vector<T>& list, std::size_t needed) {
    if (needed <= list.size()) return;
    list.resize(needed <= list.capacity() ? needed : std::max(list.size() * 2, needed));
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
struct TemplateVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct FaceTemplate {
    std::uint32_t firstVertex = 0, vertexCount = 0;  // in the block's vertices
    std::uint32_t firstIndex = 0, indexCount = 0;    // in the block's triangles
    glm::vec4 tangent{1, 0, 0, 1};
};

// A block's faces packed together, so placing one reads a few neighbouring cache lines.
struct BlockTemplate {
    std::vector<FaceTemplate> faces;
    std::vector<TemplateVertex> vertices;
    std::vector<std::uint32_t> triangles;  // within each face
    // Read once per cell instead of through the block definition.
    std::uint8_t faceMask = 0;  // bit f: face f has triangles
    std::size_t vertexCount = 0, indexCount = 0;  // all faces together
    bool alwaysDrawn = false;
    bool meshCollides = false;
    bool seeThrough = false;
};

const BlockTemplate& TemplateOf(const BlockData* block, std::uint8_t orientation, const WorldBlockSettingsData& settings) {
    // By instance id, not address: a definition freed and another made at its address
    // (data reloaded, tests) must not find the old one's template.
    struct Key {
        std::uint64_t block;
        std::uint64_t mesh;
        std::uint64_t settings;
        std::uint8_t orientation;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const std::hash<std::uint64_t> h;
            return h(k.block) ^ (h(k.mesh) << 1) ^ (h(k.settings) << 2) ^ k.orientation;
        }
    };
    static std::unordered_map<Key, BlockTemplate, KeyHash> cache;
    const bool turns = block->AlwaysRenderNeighborFace;
    const Key key{block->instanceId(), block->Mesh->instanceId(), settings.instanceId(),
                  turns ? orientation : std::uint8_t(1)};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;

    BlockTemplate t;
    const Yaw yaw = turns ? Yaw(static_cast<Utils::GridOrientationType>(orientation)) : Yaw();
    const glm::vec3 center = settings.Center;
    const auto& faces = block->Mesh->FacesData;
    for (std::size_t f = 0; f < faces.size() && f < settings.faceChecks.size(); ++f) {
        const auto& face = faces[f];
        // Faces built in code skip the reader's checks; one that does not fit is not drawn.
        int count = face.IsDrawable() ? static_cast<int>(face.VerticesData.size()) : 0;
        glm::vec3 positions[Blocks::FaceMeshData::MaxVertices], normals[Blocks::FaceMeshData::MaxVertices];
        glm::vec2 uvs[Blocks::FaceMeshData::MaxVertices];
        const int tile = block->GetTextureID(static_cast<int>(f));
        for (int i = 0; i < count; ++i) {
            const auto& vertex = face.VerticesData[static_cast<std::size_t>(i)];
            positions[i] = turns ? yaw(vertex.Position - center) + center : vertex.Position;
            // Normals turn with the block, or lighting would face the old way.
            normals[i] = turns ? yaw(vertex.Normal) : vertex.Normal;
            uvs[i] = settings.AtlasUV(tile, vertex.UV);
        }
        FaceTemplate ft;
        if (count > 0) ft.tangent = FaceTangent(positions, uvs, normals[0], face.Triangles.data());
        if (count > 0) {
            ft.firstVertex = static_cast<std::uint32_t>(t.vertices.size());
            ft.vertexCount = static_cast<std::uint32_t>(count);
            ft.firstIndex = static_cast<std::uint32_t>(t.triangles.size());
            ft.indexCount = static_cast<std::uint32_t>(face.Triangles.size());
            for (int i = 0; i < count; ++i) t.vertices.push_back({positions[i], normals[i], uvs[i]});
            for (int index : face.Triangles) t.triangles.push_back(static_cast<std::uint32_t>(index));
            t.faceMask = static_cast<std::uint8_t>(t.faceMask | (1u << f));
        }
        t.faces.push_back(ft);
    }
    t.vertexCount = t.vertices.size();
    t.indexCount = t.triangles.size();
    t.alwaysDrawn = block->AlwaysRenderNeighborFace;
    t.meshCollides = block->IsSolid && !CollidesAsCell(*block);
    t.seeThrough = block->ShowsNeighborFaces();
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

// One bit per cell for every x row of the padded copy (bit x + 1 for cell x), so a
// row's cells are tested against their neighbours 64 at a time and the mesher only
// visits blocks with a face that may show.
struct RowBits {
    int words = 0;  // per row, with a spare word so a window can read past the row's end
    std::vector<std::uint64_t> hides, blocks;

    void Fill(const ChunkVoxels& v) {
        const glm::ivec3 p = v.Dimension + 2;
        words = (p.x + 63) / 64 + 1;
        const auto size = static_cast<std::size_t>(words * p.y * p.z);
        // The spare words stay zero; the others are all written below.
        hides.assign(size, 0);
        blocks.assign(size, 0);
        const VoxelCell* cell = v.Cells.data();
        for (int row = 0; row < p.y * p.z; ++row) {
            std::uint64_t* h = hides.data() + row * words;
            std::uint64_t* b = blocks.data() + row * words;
            for (int x0 = 0; x0 < p.x; x0 += 64) {
                // Gathered in registers: or-ing into memory would chain every cell on the last.
                std::uint64_t hideWord = 0, blockWord = 0;
                const int end = std::min(64, p.x - x0);
                for (int i = 0; i < end; ++i, ++cell) {
                    hideWord |= std::uint64_t{cell->Hides} << i;
                    blockWord |= std::uint64_t{cell->Block != nullptr} << i;
                }
                h[x0 / 64] = hideWord;
                b[x0 / 64] = blockWord;
            }
        }
    }
    // 64 bits of a row from firstBit on.
    std::uint64_t Window(const std::vector<std::uint64_t>& bits, int row, int firstBit) const {
        const std::uint64_t* w = bits.data() + row * words + firstBit / 64;
        const int shift = firstBit % 64;
        return shift == 0 ? w[0] : (w[0] >> shift) | (w[1] << (64 - shift));
    }
};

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
    // The templates met in this build, by block and orientation: a few blocks fill a
    // chunk, so the shared cache is asked once for each.
    struct Slot {
        const BlockData* block = nullptr;
        std::uint8_t orientation = 0;
        const BlockTemplate* tmpl = nullptr;  // null: the block has no mesh
    };
    Slot slots[64];
    thread_local RowBits rows;
    rows.Fill(v);
    const int paddedY = d.y + 2;
    const VoxelCell* cells = v.Cells.data();
    for (int z = 0; z < d.z; ++z) {
        for (int y = 0; y < d.y; ++y) {
            const int rowStart = v.IndexOf({0, y, z});
            const int row = (y + 1) + paddedY * (z + 1);
            for (int x0 = 0; x0 < d.x; x0 += 64) {
                const int width = std::min(64, d.x - x0);
                std::uint64_t candidates = rows.Window(rows.blocks, row, x0 + 1);
                if (width < 64) candidates &= (std::uint64_t{1} << width) - 1;
                if (candidates == 0) continue;
                // Bit x - x0 of shownAcross[f]: the neighbour across face f lets that face show.
                // Blocks that draw every face are see-through, so they never hide and are kept.
                std::uint64_t shownAcross[6];
                std::uint64_t anyShown = ~rows.Window(rows.hides, row, x0 + 1);
                for (std::size_t f = 0; f < 6; ++f) {
                    const glm::ivec3 c = settings.faceChecks[f];
                    shownAcross[f] = ~rows.Window(rows.hides, row + c.y + paddedY * c.z, x0 + 1 + c.x);
                    anyShown |= shownAcross[f];
                }
                for (candidates &= anyShown; candidates != 0; candidates &= candidates - 1) {
                    const int bit = std::countr_zero(candidates);
                    const int x = x0 + bit;
                    const VoxelCell& cell = cells[rowStart + x];
                    const BlockData* block = cell.Block;
                    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(block) / 64 + cell.Orientation * 17u) % 64];
                    if (slot.block != block || slot.orientation != cell.Orientation) {
                        slot = {block, cell.Orientation, block->Mesh ? &TemplateOf(block, cell.Orientation, settings) : nullptr};
                    }
                    if (!slot.tmpl) continue;
                    const BlockTemplate& t = *slot.tmpl;
                    unsigned open = t.faceMask;
                    if (!t.alwaysDrawn) {
                        unsigned shown = 0;
                        for (unsigned f = 0; f < 6; ++f) shown |= static_cast<unsigned>((shownAcross[f] >> bit) & 1u) << f;
                        open &= shown;
                    }
                    if (open == 0) continue;
                    // Room for every face of the block, so the faces below write without checks.
                    Fit(out.Positions, vertices + t.vertexCount);
                    if (out.Normals.size() < out.Positions.size()) {
                        out.Normals.resize(out.Positions.size());
                        out.UVs.resize(out.Positions.size());
                        out.Tangents.resize(out.Positions.size());
                    }
                    auto& faceIndices = t.seeThrough ? out.CutoutIndices : out.Indices;
                    std::size_t& faceIndexCount = t.seeThrough ? cutoutIndices : indices;
                    Fit(faceIndices, faceIndexCount + t.indexCount);
                    if (t.meshCollides) {
                        Fit(out.ColliderPositions, colliderVertices + t.vertexCount);
                        Fit(out.ColliderIndices, colliderIndices + t.indexCount);
                    }
                    const glm::vec3 cellPosition = glm::vec3(v.Origin + glm::ivec3(x, y, z));
                    for (; open != 0; open &= open - 1) {
                        const FaceTemplate& face = t.faces[static_cast<std::size_t>(std::countr_zero(open))];
                        const auto n = static_cast<std::size_t>(face.vertexCount);
                        const auto base = static_cast<std::uint32_t>(vertices);
                        const TemplateVertex* from = t.vertices.data() + face.firstVertex;
                        glm::vec3* p = out.Positions.data() + vertices;
                        glm::vec3* nrm = out.Normals.data() + vertices;
                        glm::vec2* uv = out.UVs.data() + vertices;
                        glm::vec4* tan = out.Tangents.data() + vertices;
                        const auto place = [&](std::size_t count) {
                            for (std::size_t i = 0; i < count; ++i) {
                                p[i] = from[i].position + cellPosition;
                                nrm[i] = from[i].normal;
                                uv[i] = from[i].uv;
                                tan[i] = face.tangent;
                            }
                        };
                        const std::uint32_t* triangles = t.triangles.data() + face.firstIndex;
                        const std::size_t triangleCount = face.indexCount;
                        std::uint32_t* idx = faceIndices.data() + faceIndexCount;
                        const auto number = [&](std::size_t count) {
                            for (std::size_t k = 0; k < count; ++k) idx[k] = base + triangles[k];
                        };
                        // Nearly every face is a quad of two triangles: fixed counts unroll.
                        if (n == 4 && triangleCount == 6) {
                            place(4);
                            number(6);
                        } else {
                            place(n);
                            number(triangleCount);
                        }
                        vertices += n;
                        faceIndexCount += triangleCount;
                        if (t.meshCollides) {
                            const auto colliderBase = static_cast<std::uint32_t>(colliderVertices);
                            std::copy(p, p + n, out.ColliderPositions.data() + colliderVertices);
                            colliderVertices += n;
                            std::uint32_t* ci = out.ColliderIndices.data() + colliderIndices;
                            for (std::size_t k = 0; k < triangleCount; ++k) ci[k] = colliderBase + triangles[k];
                            colliderIndices += triangleCount;
                        }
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
