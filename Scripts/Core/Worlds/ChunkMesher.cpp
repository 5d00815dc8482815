#include "Scripts/Core/Worlds/ChunkMesher.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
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
    RowBitsReady = false;
    Blocks.assign(1, nullptr);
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
    RowBitsReady = false;
    Blocks.assign(1, nullptr);
}

void PackedChunkMesh::Clear() {
    Vertices.clear();
    Indices.clear();
    CutoutIndices.clear();
    ColliderPositions.clear();
    ColliderIndices.clear();
    Origin = BoundsMin = BoundsMax = glm::vec3(0.0f);
    for (FacingGroup& g : Groups) g = FacingGroup{};
    for (FacingGroup& g : CutoutGroups) g = FacingGroup{};
    for (auto& steps : Steps) steps.clear();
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
    BoundsMin = BoundsMax = glm::vec3(0.0f);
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
    Engine::PackedVertex packed;  // position from the cell's corner
};

struct FaceTemplate {
    std::uint32_t firstVertex = 0, vertexCount = 0;  // in the block's vertices
    std::uint32_t firstIndex = 0, indexCount = 0;    // in the block's triangles
    glm::vec4 tangent{1, 0, 0, 1};
    glm::vec3 lo{0.0f}, hi{0.0f};  // the box of its vertices, so a build's bounds cost two steps a face
    // The direction the flat face looks toward (FacingGroup order), or AnyFacing.
    std::uint8_t facing = AnyFacing;
    // Its key (see FacingStep) in a cell at c is dot(direction, c) + keyOffset.
    glm::ivec3 direction{0};
    int keyOffset = 0;
};

// Faces are written in steps by key, a counting sort over the keys a chunk can hold
// (chunks are at most a few dozen cells across); a face whose key falls outside goes
// to the group that is always drawn.
constexpr int KeyBias = 40, KeyBuckets = 80;

// A face's group and key bucket in one number (group * KeyBuckets + bucket); not a
// pair of bytes, which the compiler would have to assume alias every list written.
using FaceSlot = std::uint16_t;
constexpr FaceSlot AnySlot = AnyFacing * KeyBuckets;

FaceSlot SlotOf(const FaceTemplate& f, glm::ivec3 cell) {
    if (f.facing >= AnyFacing) return AnySlot;
    const int b = f.direction.x * cell.x + f.direction.y * cell.y + f.direction.z * cell.z + f.keyOffset + KeyBias;
    if (b < 0 || b >= KeyBuckets) return AnySlot;
    return static_cast<FaceSlot>(f.facing * KeyBuckets + b);
}

// The facing of a flat face whose normals all point one way along an axis or a level
// diagonal, or AnyFacing. Turned diagonals are off by float noise, so those compare
// within a small tolerance.
std::uint8_t FacingOf(const glm::vec3* positions, const glm::vec3* normals, int count) {
    if (count <= 0) return AnyFacing;
    for (std::uint8_t d = 0; d < FirstDiagonalFacing; ++d) {
        const int axis = d / 2;
        const glm::vec3 direction = Engine::FacingDirection(d);
        bool all = true;
        for (int i = 0; i < count && all; ++i) all = normals[i] == direction && positions[i][axis] == positions[0][axis];
        if (all) return d;
    }
    constexpr float tolerance = 1e-4f;
    for (std::uint8_t d = FirstDiagonalFacing; d < AnyFacing; ++d) {
        const glm::vec3 direction = glm::normalize(Engine::FacingDirection(d));
        const float plane = glm::dot(direction, positions[0]);
        bool all = true;
        for (int i = 0; i < count && all; ++i)
            all = glm::all(glm::lessThan(glm::abs(glm::normalize(normals[i]) - direction), glm::vec3(tolerance))) &&
                  std::abs(glm::dot(direction, positions[i]) - plane) < tolerance;
        if (all) return d;
    }
    return AnyFacing;
}

// A block's faces packed together, so placing one reads a few neighbouring cache lines.
struct BlockTemplate {
    std::vector<FaceTemplate> faces;
    std::vector<TemplateVertex> vertices;
    std::vector<std::uint32_t> triangles;  // within each face
    // Read once per cell instead of through the block definition.
    std::uint8_t faceMask = 0;  // bit f: face f has triangles
    std::size_t vertexCount = 0, indexCount = 0;  // all faces together
    // Vertices and indices of each set of faces (by face mask), so a build is sized
    // before it is written.
    struct Totals {
        std::uint32_t vertices = 0, indices = 0;
    };
    Totals totals[64];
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
        ft.facing = FacingOf(positions, normals, count);
        if (ft.facing < AnyFacing) {
            ft.direction = glm::ivec3(Engine::FacingDirection(ft.facing));
            // Rounded down from the lowest corner. Turned diagonals land a hair off whole
            // numbers and are snapped to them; the renderer allows that hair.
            float least = std::numeric_limits<float>::max();
            for (int i = 0; i < count; ++i) least = std::min(least, glm::dot(glm::vec3(ft.direction), positions[i]));
            if (ft.facing >= FirstDiagonalFacing) least += Engine::FacingSnap;
            ft.keyOffset = static_cast<int>(std::floor(least));
        }
        if (count > 0) {
            ft.firstVertex = static_cast<std::uint32_t>(t.vertices.size());
            ft.vertexCount = static_cast<std::uint32_t>(count);
            ft.firstIndex = static_cast<std::uint32_t>(t.triangles.size());
            ft.indexCount = static_cast<std::uint32_t>(face.Triangles.size());
            ft.lo = ft.hi = positions[0];
            for (int i = 0; i < count; ++i) {
                t.vertices.push_back({positions[i], normals[i], uvs[i], Engine::PackVertex(positions[i], normals[i], uvs[i], ft.tangent)});
                ft.lo = glm::min(ft.lo, positions[i]);
                ft.hi = glm::max(ft.hi, positions[i]);
            }
            for (int index : face.Triangles) t.triangles.push_back(static_cast<std::uint32_t>(index));
            t.faceMask = static_cast<std::uint8_t>(t.faceMask | (1u << f));
        }
        t.faces.push_back(ft);
    }
    t.vertexCount = t.vertices.size();
    t.indexCount = t.triangles.size();
    for (unsigned mask = 0; mask < 64; ++mask)
        for (std::size_t f = 0; f < t.faces.size() && f < 6; ++f)
            if (mask & (1u << f)) {
                t.totals[mask].vertices += t.faces[f].vertexCount;
                t.totals[mask].indices += t.faces[f].indexCount;
            }
    t.alwaysDrawn = block->AlwaysRenderNeighborFace;
    t.meshCollides = block->IsSolid && !CollidesAsCell(*block);
    t.seeThrough = block->ShowsNeighborFaces();
    return cache.emplace(key, std::move(t)).first->second;
}

bool IsSolidCube(const VoxelCell& cell) { return cell.Block != 0 && cell.Hides; }

// True when no face of the chunk can be seen: every cell is an opaque block and so is
// every cell that touches the chunk through a face. The border is tested first: a
// full chunk at the surface is told by its open top without walking its inside.
bool IsSealed(const ChunkVoxels& v) {
    const glm::ivec3 d = v.Dimension;
    if (v.BlockCount != d.x * d.y * d.z) return false;
    for (int z = 0; z < d.z; ++z)
        for (int y = 0; y < d.y; ++y)
            if (!v.At({-1, y, z}).Hides || !v.At({d.x, y, z}).Hides) return false;
    for (int z = 0; z < d.z; ++z)
        for (int x = 0; x < d.x; ++x)
            if (!v.At({x, -1, z}).Hides || !v.At({x, d.y, z}).Hides) return false;
    for (int y = 0; y < d.y; ++y)
        for (int x = 0; x < d.x; ++x)
            if (!v.At({x, y, -1}).Hides || !v.At({x, y, d.z}).Hides) return false;
    for (int z = 0; z < d.z; ++z)
        for (int y = 0; y < d.y; ++y)
            for (int x = 0; x < d.x; ++x) {
                const VoxelCell& c = v.At({x, y, z});
                if (!IsSolidCube(c) || v.BlockAt(c)->AlwaysRenderNeighborFace) return false;
            }
    return true;
}

// The copy's row masks (see ChunkVoxels), or masks built here for a copy that was
// edited cell by cell, so a row's cells are tested against their neighbours 64 at a
// time and the mesher only visits blocks with a face that may show.
struct RowBits {
    int words = 0;
    const std::uint64_t* hides = nullptr;
    const std::uint64_t* blocks = nullptr;

    void Use(const ChunkVoxels& v) {
        words = v.RowWords;
        hides = v.HideBits.data();
        blocks = v.BlockBits.data();
    }
    void Fill(const ChunkVoxels& v, std::vector<std::uint64_t>& hideBits, std::vector<std::uint64_t>& blockBits) {
        const glm::ivec3 p = v.Dimension + 2;
        words = ChunkVoxels::WordsPerRow(p.x);
        const auto size = static_cast<std::size_t>(words * p.y * p.z);
        // The spare words stay zero; the others are all written below.
        hideBits.assign(size, 0);
        blockBits.assign(size, 0);
        const VoxelCell* cell = v.Cells.data();
        for (int row = 0; row < p.y * p.z; ++row) {
            std::uint64_t* h = hideBits.data() + row * words;
            std::uint64_t* b = blockBits.data() + row * words;
            for (int x0 = 0; x0 < p.x; x0 += 64) {
                // Gathered in registers: or-ing into memory would chain every cell on the last.
                std::uint64_t hideWord = 0, blockWord = 0;
                const int end = std::min(64, p.x - x0);
                for (int i = 0; i < end; ++i, ++cell) {
                    hideWord |= std::uint64_t{cell->Hides} << i;
                    blockWord |= std::uint64_t{cell->Block != 0} << i;
                }
                h[x0 / 64] = hideWord;
                b[x0 / 64] = blockWord;
            }
        }
        hides = hideBits.data();
        blocks = blockBits.data();
    }
    // 64 bits of a row from firstBit on.
    std::uint64_t Window(const std::uint64_t* bits, int row, int firstBit) const {
        const std::uint64_t* w = bits + row * words + firstBit / 64;
        const int shift = firstBit % 64;
        return shift == 0 ? w[0] : (w[0] >> shift) | (w[1] << (64 - shift));
    }
};

}  // namespace

bool CollidesAsCell(const BlockData& block) { return block.IsSolid && block.Mesh && block.Mesh->FillsCell(); }

namespace {

// A block with faces to draw, in the order the build writes them.
struct Placement {
    const BlockTemplate* tmpl;
    glm::ivec3 cell;   // in the chunk
    unsigned open;     // the faces drawn
};

struct Counts {
    std::size_t vertices = 0, indices = 0, cutoutIndices = 0, colliderVertices = 0, colliderIndices = 0;
    // Indices by list (opaque, see-through), facing and key bucket.
    std::uint32_t byKey[2][FacingGroupCount * KeyBuckets] = {};
};

// Walks the copy once: the blocks with a face to draw, each drawn face's group and key
// (in the order the build writes them) and how large the build will be.
void Collect(const ChunkVoxels& v, const WorldBlockSettingsData& settings, std::vector<Placement>& placements,
             std::vector<FaceSlot>& faceSlots, Counts& counts) {
    placements.clear();
    // Room for every face of every cell, so the walk writes slots without checks. Only
    // see-through faces are keyed; an opaque face's slot is its facing's first.
    const std::size_t most = static_cast<std::size_t>(v.Dimension.x) * v.Dimension.y * v.Dimension.z * settings.faceChecks.size();
    if (faceSlots.size() < most) faceSlots.resize(most);
    FaceSlot* slotOut = faceSlots.data();
    const glm::ivec3 d = v.Dimension;
    // The templates met in this build, by block and orientation: a few blocks fill a
    // chunk, so the shared cache is asked once for each.
    struct Slot {
        const BlockData* block = nullptr;
        std::uint8_t orientation = 0;
        const BlockTemplate* tmpl = nullptr;  // null: the block has no mesh
    };
    Slot slots[64];
    RowBits rows;
    if (v.RowBitsReady) {
        rows.Use(v);
    } else {
        thread_local std::vector<std::uint64_t> hideBits, blockBits;
        rows.Fill(v, hideBits, blockBits);
    }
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
                    const BlockData* block = v.BlockAt(cell);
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
                    placements.push_back({&t, {x, y, z}, open});
                    const BlockTemplate::Totals& n = t.totals[open & 63u];
                    counts.vertices += n.vertices;
                    (t.seeThrough ? counts.cutoutIndices : counts.indices) += n.indices;
                    auto& byKey = counts.byKey[t.seeThrough ? 1 : 0];
                    for (unsigned f = open; f != 0; f &= f - 1) {
                        const FaceTemplate& face = t.faces[static_cast<std::size_t>(std::countr_zero(f))];
                        // Steps by key only where they pay: see-through faces, which make
                        // most triangles and face every way; opaque ones only by facing.
                        if (t.seeThrough) {
                            const FaceSlot slot = SlotOf(face, {x, y, z});
                            byKey[slot] += face.indexCount;
                            *slotOut++ = slot;
                        } else {
                            byKey[face.facing * KeyBuckets] += face.indexCount;
                        }
                    }
                    if (t.meshCollides) {
                        counts.colliderVertices += n.vertices;
                        counts.colliderIndices += n.indices;
                    }
                }
            }
        }
    }
}

// Sizes a list to exactly n entries. Its storage goes with the mesh it is handed to,
// so storage far larger than needed (left by a bigger build) is let go first.
template <class List>
void SizeExactly(List& list, std::size_t n) {
    if (list.capacity() > n + n / 8 + 64) List().swap(list);
    list.clear();
    list.resize(n);
}


// Writes the collected faces into lists sized for them. place(face, from, count,
// first vertex, cell) writes one face's vertices in the build's own form; indices,
// bounds and the collider are the same for both forms.
struct Written {
    glm::vec3 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    std::size_t vertices = 0;
    FacingGroup groups[FacingGroupCount];
    FacingGroup cutoutGroups[FacingGroupCount];
};

// One index list being written: in walk order, or in groups by facing, each in steps
// by key (falling in the first group of a pair, rising in the second).
struct IndexCursor {
    std::uint32_t* indices = nullptr;
    FacingGroup* groups = nullptr;  // null: walk order
    std::uint32_t next[FacingGroupCount * KeyBuckets] = {};

    // keyed: the faces were counted by key and the groups get steps; else each group's
    // faces are all in its first bucket.
    IndexCursor(std::uint32_t* list, const std::uint32_t* byKey, bool keyed, FacingGroup* out, glm::ivec3 origin,
                std::vector<FacingStep>* steps)
        : indices(list) {
        if (!byKey) return;
        groups = out;
        steps->clear();
        const int buckets = keyed ? KeyBuckets : 1;
        std::uint32_t at = 0;
        for (std::size_t g = 0; g < FacingGroupCount; ++g) {
            FacingGroup& group = groups[g];
            group.first = at;
            group.facing = static_cast<std::uint8_t>(g);
            group.firstStep = static_cast<std::uint32_t>(steps->size());
            const glm::ivec3 d(Engine::FacingDirection(group.facing));
            const int keyAtOrigin = d.x * origin.x + d.y * origin.y + d.z * origin.z;
            for (int k = 0; k < buckets; ++k) {
                const int b = g % 2 == 0 ? buckets - 1 - k : k;
                const std::uint32_t n = byKey[g * KeyBuckets + b];
                if (n == 0) continue;
                if (keyed && g < AnyFacing) steps->push_back({static_cast<float>(b - KeyBias + keyAtOrigin), at - group.first});
                next[g * KeyBuckets + b] = at;
                at += n;
            }
            group.count = at - group.first;
            group.stepCount = static_cast<std::uint32_t>(steps->size()) - group.firstStep;
        }
    }
};

// With byFacing, the faces of each list are written in groups by facing and steps by
// key (sizes from the walk); without, in walk order.
template <class Place>
Written WriteFaces(const std::vector<Placement>& placements, glm::ivec3 origin, std::uint32_t* opaque, std::uint32_t* cutout,
                   glm::vec3* colliderPositions, std::uint32_t* colliderIndices, const Counts* byFacing, const FaceSlot* slots,
                   std::vector<FacingStep>* opaqueSteps, std::vector<FacingStep>* cutoutSteps, Place&& place) {
    Written w;
    IndexCursor lists[2] = {{opaque, byFacing ? byFacing->byKey[0] : nullptr, false, w.groups, origin, opaqueSteps},
                            {cutout, byFacing ? byFacing->byKey[1] : nullptr, true, w.cutoutGroups, origin, cutoutSteps}};
    std::size_t walked[2] = {0, 0};
    std::size_t colliderVertices = 0, colliderIndexCount = 0;
    for (const Placement& placed : placements) {
        const BlockTemplate& t = *placed.tmpl;
        const int which = t.seeThrough ? 1 : 0;
        IndexCursor& list = lists[which];
        const glm::vec3 cellPosition = glm::vec3(origin + placed.cell);
        for (unsigned open = placed.open; open != 0; open &= open - 1) {
            const FaceTemplate& face = t.faces[static_cast<std::size_t>(std::countr_zero(open))];
            const FaceSlot slot = t.seeThrough ? *slots++ : static_cast<FaceSlot>(face.facing * KeyBuckets);
            const std::size_t triangleCount = face.indexCount;
            // The cursor moves before the indices are written, so those stores need not reload it.
            std::uint32_t* idx;
            if (list.groups) {
                std::uint32_t& at = list.next[slot];
                idx = list.indices + at;
                at += static_cast<std::uint32_t>(triangleCount);
            } else {
                idx = list.indices + walked[which];
                walked[which] += triangleCount;
            }
            const auto n = static_cast<std::size_t>(face.vertexCount);
            const auto base = static_cast<std::uint32_t>(w.vertices);
            const TemplateVertex* from = t.vertices.data() + face.firstVertex;
            const std::uint32_t* triangles = t.triangles.data() + face.firstIndex;
            const auto number = [&](std::size_t count) {
                for (std::size_t k = 0; k < count; ++k) idx[k] = base + triangles[k];
            };
            // Nearly every face is a quad of two triangles: fixed counts unroll.
            if (n == 4 && triangleCount == 6) {
                place(face, from, std::size_t{4}, w.vertices, placed.cell, cellPosition);
                number(6);
            } else {
                place(face, from, n, w.vertices, placed.cell, cellPosition);
                number(triangleCount);
            }
            w.vertices += n;
            const glm::vec3 faceLo = cellPosition + face.lo, faceHi = cellPosition + face.hi;
            w.lo = glm::min(w.lo, faceLo);
            w.hi = glm::max(w.hi, faceHi);
            if (list.groups) {
                FacingGroup& g = list.groups[slot / KeyBuckets];
                g.lo = glm::min(g.lo, faceLo);
                g.hi = glm::max(g.hi, faceHi);
            }
            if (t.meshCollides) {
                const auto colliderBase = static_cast<std::uint32_t>(colliderVertices);
                glm::vec3* cp = colliderPositions + colliderVertices;
                for (std::size_t i = 0; i < n; ++i) cp[i] = from[i].position + cellPosition;
                colliderVertices += n;
                std::uint32_t* ci = colliderIndices + colliderIndexCount;
                for (std::size_t k = 0; k < triangleCount; ++k) ci[k] = colliderBase + triangles[k];
                colliderIndexCount += triangleCount;
            }
        }
    }
    return w;
}

// One build of either form: nothing for an empty or sealed chunk, else the walk, the
// lists sized once (sizeVertices sizes the form's own vertex lists) and the faces;
// with steps (opaque, see-through), grouped by facing and key.
template <class Out, class SizeVertices, class Place>
Written Build(const ChunkVoxels& v, const WorldBlockSettingsData& settings, Out& out, std::vector<FacingStep>* steps,
              SizeVertices&& sizeVertices, Place&& place) {
    if (v.BlockCount == 0 || IsSealed(v)) {
        out.Clear();
        return {};
    }
    thread_local std::vector<Placement> placements;
    thread_local std::vector<FaceSlot> faceSlots;
    Counts counts;
    Collect(v, settings, placements, faceSlots, counts);
    sizeVertices(counts.vertices);
    SizeExactly(out.Indices, counts.indices);
    SizeExactly(out.CutoutIndices, counts.cutoutIndices);
    SizeExactly(out.ColliderPositions, counts.colliderVertices);
    SizeExactly(out.ColliderIndices, counts.colliderIndices);
    const Written w = WriteFaces(placements, v.Origin, out.Indices.data(), out.CutoutIndices.data(), out.ColliderPositions.data(),
                                 out.ColliderIndices.data(), steps ? &counts : nullptr, faceSlots.data(), steps, steps ? steps + 1 : nullptr,
                                 place);
    out.BoundsMin = w.vertices ? w.lo : glm::vec3(0.0f);
    out.BoundsMax = w.vertices ? w.hi : glm::vec3(0.0f);
    return w;
}

}  // namespace

void BuildChunkMesh(const ChunkVoxels& v, const WorldBlockSettingsData& settings, ChunkMeshBuffers& out) {
    const auto sizeVertices = [&](std::size_t n) {
        SizeExactly(out.Positions, n);
        SizeExactly(out.Normals, n);
        SizeExactly(out.UVs, n);
        SizeExactly(out.Tangents, n);
    };
    const auto place = [&](const FaceTemplate& face, const TemplateVertex* from, std::size_t count, std::size_t first, glm::ivec3,
                           glm::vec3 cellPosition) {
        glm::vec3* p = out.Positions.data() + first;
        glm::vec3* nrm = out.Normals.data() + first;
        glm::vec2* uv = out.UVs.data() + first;
        glm::vec4* tan = out.Tangents.data() + first;
        for (std::size_t i = 0; i < count; ++i) {
            p[i] = from[i].position + cellPosition;
            nrm[i] = from[i].normal;
            uv[i] = from[i].uv;
            tan[i] = face.tangent;
        }
    };
    Build(v, settings, out, nullptr, sizeVertices, place);
}

void BuildChunkMesh(const ChunkVoxels& v, const WorldBlockSettingsData& settings, PackedChunkMesh& out) {
    out.Origin = glm::vec3(v.Origin);
    constexpr auto unit = static_cast<int>(Engine::PackedPositionUnit);
    const auto sizeVertices = [&](std::size_t n) { SizeExactly(out.Vertices, n); };
    const auto place = [&](const FaceTemplate&, const TemplateVertex* from, std::size_t count, std::size_t first, glm::ivec3 cell,
                           glm::vec3) {
        // Template positions are from the cell's corner; the cell moves them into the chunk.
        const auto cx = static_cast<std::int16_t>(cell.x * unit), cy = static_cast<std::int16_t>(cell.y * unit),
                   cz = static_cast<std::int16_t>(cell.z * unit);
        Engine::PackedVertex* p = out.Vertices.data() + first;
        for (std::size_t i = 0; i < count; ++i) {
            Engine::PackedVertex vertex = from[i].packed;
            vertex.position[0] = static_cast<std::int16_t>(vertex.position[0] + cx);
            vertex.position[1] = static_cast<std::int16_t>(vertex.position[1] + cy);
            vertex.position[2] = static_cast<std::int16_t>(vertex.position[2] + cz);
            p[i] = vertex;
        }
    };
    const Written w = Build(v, settings, out, out.Steps, sizeVertices, place);
    for (std::size_t g = 0; g < FacingGroupCount; ++g) {
        out.Groups[g] = w.groups[g];
        out.CutoutGroups[g] = w.cutoutGroups[g];
    }
    if (out.Empty()) out.Origin = glm::vec3(0.0f);
}

}  // namespace Tolvarin::Core::Worlds
