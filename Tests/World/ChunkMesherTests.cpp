/*
 * Checks the chunk mesh builder by counting and measuring what it produces from known cells. The
 * smaller tests put blocks into the fixture's world and build one chunk's visual, or fill a
 * ChunkVoxels copy by hand and call BuildChunkMesh directly. The last test runs the float and the
 * packed build over the same voxels: MeshHash pins the float output to stored values, and
 * CompactCheck ties the packed output to the float one. The world and its grid are fixture state,
 * so tests clear the chunks between scenes and before blocks they own go out of scope.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Blocks/BlockMeshData.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Worlds/ChunkMesher.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Support/TempDir.h"
#include "World/WorldFixture.h"

namespace {

using namespace TestSupport;

// The name is looked up in the fixture's blocks, except "Slab", which the test turns into the
// fixture's own slab.
struct Placement {
    glm::ivec3 cell;
    const char* block;
};

// The expected quads cover the whole chunk that holds the built cell, not just that cell. Blocks
// in a neighbouring chunk only take faces away.
struct MeshCase {
    const char* name;
    std::vector<Placement> placements;
    glm::ivec3 built;  // a cell of the chunk to build
    int quads;
    int colliderQuads;
};

class ChunkMesher : public WorldFixture {
protected:
    // A chunk's drawn mesh holds compact vertices: decoded, with world positions.
    static std::vector<Engine::UnpackedVertex> Decoded(const Engine::Mesh& m) {
        std::vector<Engine::UnpackedVertex> out;
        for (const Engine::PackedVertex& p : m.packedVertices()) {
            out.push_back(Engine::UnpackVertex(p));
            // Unpacked positions are relative to the mesh's origin; without adding it, comparisons
            // with cell coordinates would hold just for a chunk at zero.
            out.back().position += m.packedOrigin();
        }
        return out;
    }
};

// The world is 12 x 8 x 12 cells in chunks of 4.
TEST_F(ChunkMesher, CountsTheFacesLeftVisible) {
    // The six stones touch the flower but not one another, and the flower hides nothing, so they
    // draw 6 * 6 = 36 quads. The expected 40 leaves 4 for the flower itself.
    std::vector<Placement> flowerInStone = {{{5, 5, 5}, "RedFlower"}, {{4, 5, 5}, "Stone"}, {{6, 5, 5}, "Stone"},
                                            {{5, 5, 4}, "Stone"},     {{5, 5, 6}, "Stone"}, {{5, 4, 5}, "Stone"},
                                            {{5, 6, 5}, "Stone"}};
    // Sixteen quads on the top and on each of the four sides make 80; the bottom lies on the
    // world's floor and is left out.
    std::vector<Placement> fullChunk;
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 4; z < 8; ++z) fullChunk.push_back({{x, y, z}, "Stone"});
    // Cubes collide as the world's cells: only solid blocks that do not fill their
    // cell feed the collider mesh.
    const std::vector<MeshCase> cases = {
        {"lone cube", {{{5, 5, 5}, "Stone"}}, {5, 5, 5}, 6, 0},
        {"cube at y 0 keeps no bottom", {{{5, 0, 5}, "Stone"}}, {5, 0, 5}, 5, 0},
        {"cube at the low x side", {{{0, 2, 5}, "Stone"}}, {0, 2, 5}, 5, 0},
        {"cube in the far corner", {{{11, 2, 11}, "Stone"}}, {11, 2, 11}, 4, 0},
        {"cube at the top draws its top", {{{5, 7, 5}, "Stone"}}, {5, 7, 5}, 6, 0},
        {"stone shows its face to glass, glass hides its face", {{{5, 5, 5}, "Stone"}, {{6, 5, 5}, "Glass"}}, {5, 5, 5}, 11, 0},
        {"two stones share a hidden pair", {{{5, 5, 5}, "Stone"}, {{6, 5, 5}, "Stone"}}, {5, 5, 5}, 10, 0},
        {"two glass blocks draw both shared faces", {{{5, 5, 5}, "Glass"}, {{6, 5, 5}, "Glass"}}, {5, 5, 5}, 12, 0},
        {"pair across a chunk border", {{{3, 5, 5}, "Stone"}, {{4, 5, 5}, "Stone"}}, {3, 5, 5}, 5, 0},
        {"flower in stone: all faces drawn, no collider for the flower", flowerInStone, {5, 5, 5}, 40, 0},
        {"full chunk on the floor", fullChunk, {5, 1, 5}, 80, 0},
        {"a lone slab feeds the collider", {{{5, 5, 5}, "Slab"}}, {5, 5, 5}, 6, 6},
        {"a slab on stone: the stone hides the slab's bottom", {{{5, 5, 5}, "Slab"}, {{5, 4, 5}, "Stone"}}, {5, 5, 5}, 10, 5},
    };
    // A cube starts with 6 quads and loses one per hidden face. In the far corner two sides touch
    // the world's edge: 6 - 2 = 4. Two stones lose the shared pair: 12 - 2 = 10. Stone beside
    // glass loses just the glass's face: 11. For the pair across a border only the built chunk's
    // cube counts: 5.
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the blocks of the case before, which would otherwise hide faces or add quads.
        world->SetChunks({});
        for (const Placement& p : c.placements) Put(p.cell, std::string(p.block) == "Slab" ? Slab() : Block(p.block));
        ChunkVisualEntity* visual = Build(c.built);
        EXPECT_EQ(Quads(visual), c.quads);
        EXPECT_EQ(ColliderQuads(visual), c.colliderQuads);
        // The collider has to be switched off when it has no quads, not left on with an empty
        // mesh.
        EXPECT_EQ(visual->ColliderEnabled(), c.colliderQuads > 0);
        EXPECT_TRUE(visual->gameObject()->activeSelf());
        const auto& m = visual->RenderMesh();
        EXPECT_TRUE(m.packed());
        // The vertices live in the packed list, and the mesh's count has to follow that one.
        EXPECT_EQ(m.vertexCount(), static_cast<int>(m.packedVertices().size()));
    }
}

TEST_F(ChunkMesher, ASealedChunkOrOneOfThingsDrawsNothing) {
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 8; ++y)
            for (int z = 0; z < 12; ++z) Put({x, y, z}, stone);
    // This chunk has stone on its four sides and above, and the floor below. One in the upper
    // layer would not do, as cubes at the top of the world draw their top faces.
    ChunkVisualEntity* sealed = Build({5, 1, 5});
    EXPECT_EQ(Quads(sealed), 0);
    EXPECT_FALSE(sealed->gameObject()->activeSelf());
    EXPECT_FALSE(sealed->ColliderEnabled());

    world->SetChunks({});
    FakeThing chest({{5, 5, 5}, {5, 6, 5}});
    // A thing takes up cells but puts no block in them, so the chunk exists and still has no
    // faces.
    world->AddMultiBlockItem(&chest);
    ChunkVisualEntity* things = Build({5, 5, 5});
    // An empty result counts as built; otherwise such a chunk would look as if its build were
    // still to come.
    EXPECT_TRUE(things->IsInitialized);
    EXPECT_EQ(Quads(things), 0);
    EXPECT_FALSE(things->gameObject()->activeSelf());
    // The chest is a local, so the world lets go of its chunks before it is destroyed.
    world->SetChunks({});
}

TEST_F(ChunkMesher, MapsTilesOntoTheAtlas) {
    Tolvarin::Core::Blocks::WorldBlockSettingsData settings;
    // Tiles are 0.125 wide, eight to a row, numbered from the top left, while v grows upwards.
    // Tile 9 is therefore column 1 of row 1: u from 0.125 to 0.25, v from 0.75 to 0.875.
    EXPECT_EQ(settings.AtlasUV(0, {0, 0}), glm::vec2(0.0f, 0.875f));
    EXPECT_EQ(settings.AtlasUV(0, {1, 1}), glm::vec2(0.125f, 1.0f));
    EXPECT_EQ(settings.AtlasUV(9, {0, 0}), glm::vec2(0.125f, 0.75f));
    EXPECT_EQ(settings.AtlasUV(9, {1, 1}), glm::vec2(0.25f, 0.875f));

    // Every UV of a built cube lies inside the tile of its face.
    const BlockData* grass = Block("Grass");
    Put({5, 5, 5}, grass);
    const auto m = Decoded(Build({5, 5, 5})->RenderMesh());
    ASSERT_EQ(m.size(), 24u);
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Vertices come face by face, four at a time, so vertices 8 to 11 belong to face 2. The
        // check needs that order to find the right texture.
        const int face = static_cast<int>(i / 4);
        const glm::vec2 lo = settings.AtlasUV(grass->GetTextureID(face), {0, 0});
        const glm::vec2 hi = settings.AtlasUV(grass->GetTextureID(face), {1, 1});
        EXPECT_GE(m[i].uv.x, lo.x);
        EXPECT_LE(m[i].uv.x, hi.x);
        EXPECT_GE(m[i].uv.y, lo.y);
        EXPECT_LE(m[i].uv.y, hi.y);
    }
}

TEST_F(ChunkMesher, RotatedBlocksTurnTheirNormalsToo) {
    // A cube that always draws all faces turns with its orientation; Left is 90 degrees.
    BlockData turned = *stone;
    // The changes go to a copy with its own id, so the stone that other tests share stays as it
    // is.
    turned.Id = 999;
    turned.AlwaysRenderNeighborFace = true;
    Put({5, 5, 5}, &turned, GridOrientationType::Left);
    const auto m = Decoded(Build({5, 5, 5})->RenderMesh());
    ASSERT_EQ(m.size(), 24u);
    // Face 0 (back, normal -z) now faces -x, and its corners lie on the cell's -x side.
    for (int v = 0; v < 4; ++v) {
        EXPECT_NEAR(m[static_cast<std::size_t>(v)].normal.x, -1.0f, 1e-6f);
        EXPECT_NEAR(m[static_cast<std::size_t>(v)].normal.z, 0.0f, 1e-6f);
        // Cell 5 spans x 5 to 6, so its low side lies at exactly 5.
        EXPECT_NEAR(m[static_cast<std::size_t>(v)].position.x, 5.0f, 1e-6f);
    }
    // The turn has to be about the cell's centre; about a corner, the cube would swing out of its
    // cell.
    for (const Engine::UnpackedVertex& vertex : m) {
        const glm::vec3 p = vertex.position;
        EXPECT_GE(p.x, 5.0f);
        EXPECT_LE(p.x, 6.0f);
        EXPECT_GE(p.z, 5.0f);
        EXPECT_LE(p.z, 6.0f);
    }
    // The placed block is a local variable, so the chunks that refer to it go first.
    world->SetChunks({});
}

TEST_F(ChunkMesher, RowsWiderThanOneMaskWord) {
    // Rows of more than 64 cells are tested in 64-cell windows: faces across the
    // window edges must still find their neighbours.
    struct RowCase {
        const char* name;
        std::vector<int> cubes;  // x of each cube in a 70 x 1 x 1 copy
        bool farSideHides;       // the border cell past x 69
        // Cubes in the row hide the faces between them. The full row keeps four long sides of 70
        // quads and its two ends: 70 * 4 + 2 = 282. The pair at 63 and 64 keeps 12 - 2 = 10, which
        // fails if the window edge cuts off the neighbour test.
        int quads;
        float minX, maxX;
    };
    std::vector<int> fullRow;
    for (int x = 0; x < 70; ++x) fullRow.push_back(x);
    const std::vector<RowCase> cases = {
        {"cube last in the first window", {63}, false, 6, 63, 64},
        {"pair across the window edge", {63, 64}, false, 10, 63, 65},
        {"cube first in the second window", {64}, false, 6, 64, 65},
        {"last cell against a hiding border", {69}, true, 5, 69, 70},
        {"full row", fullRow, false, 70 * 4 + 2, 0, 70},
    };
    const Tolvarin::Core::Blocks::WorldBlockSettingsData settings;
    ChunkVoxels voxels;
    ChunkMeshBuffers out;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The voxels and the output buffers are used again for each case, so a build that left old
        // data behind would show up as too many quads.
        voxels.Reset({70, 1, 1}, {0, 0, 0});
        for (int x : c.cubes) voxels.Place({x, 0, 0}, stone, 0, true);
        // The voxel copy has a border one cell wide around it, so x 70 can be addressed although
        // the row ends at 69. Such a cell draws nothing itself; it just hides the face next to it.
        voxels.At({70, 0, 0}).Hides = c.farSideHides;
        BuildChunkMesh(voxels, settings, out);
        // Two triangles, so six indices, make a quad.
        EXPECT_EQ(static_cast<int>(out.Indices.size()) / 6, c.quads);
        ASSERT_FALSE(out.Positions.empty());
        // The count alone would not notice a face put into the wrong window, 64 cells off; the
        // extent along x does.
        float lo = out.Positions[0].x, hi = lo;
        for (const glm::vec3& p : out.Positions) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        EXPECT_EQ(lo, c.minX);
        EXPECT_EQ(hi, c.maxX);
    }
}

// A face the builder cannot turn in its fixed buffer, or whose triangles point past
// its vertices, is refused when read from a file and skipped when built in code.
TEST_F(ChunkMesher, FacesThatDoNotFitAreRefusedOrSkipped) {
    using Tolvarin::Core::Blocks::BlockMeshData;
    // This is a copy, so breaking two faces leaves the shared stone mesh whole.
    auto faces = stone->Mesh->FacesData;
    // Face 0 gets 20 vertices, above the limit of 16. Its index 18 is within those 20, so the size
    // is what rules it out. Face 1 keeps its size but has an index, 9, past its end.
    faces[0].VerticesData.resize(20, faces[0].VerticesData[0]);
    faces[0].Triangles = {0, 1, 18};
    faces[1].Triangles = {0, 1, 9};
    BlockMeshData mesh;
    mesh.Init("Broken", std::move(faces));
    BlockData broken;
    broken.Id = 901;
    broken.Mesh = &mesh;
    const Tolvarin::Core::Blocks::WorldBlockSettingsData settings;
    ChunkVoxels voxels;
    voxels.Reset({1, 1, 1}, {0, 0, 0});
    voxels.Place({0, 0, 0}, &broken, 0, true);
    ChunkMeshBuffers out;
    BuildChunkMesh(voxels, settings, out);
    EXPECT_EQ(out.Indices.size() / 6, 4u) << "the four sound faces";
    // A bad face that slipped through would show here as an index past the end of the positions.
    for (std::uint32_t index : out.Indices) EXPECT_LT(index, out.Positions.size());

    TestSupport::TempDir dir;
    std::string vertices;
    // Seventeen vertices is one above the limit. The triangle 0, 1, 2 is valid, so the count is
    // the one thing wrong with the face.
    for (int i = 0; i < 17; ++i)
        vertices += std::string(i ? ", " : "") + R"({"Position": [0, 0, 0], "UV": [0, 0], "Normal": [0, 0, 1]})";
    std::ofstream(dir / "Long.json") << R"({"$type": "BlockMeshData", "FacesData": [{"Normal": [0, 0, 1], "VerticesData": [)"
                                     << vertices << R"(], "Triangles": [0, 1, 2]}]})";
    Engine::AssetDatabase db(dir.path());
    std::string error;
    // A refused file gives null and a message, which has to name both the file and the reason.
    EXPECT_EQ(db.TryLoad<BlockMeshData>("Long.json", error), nullptr);
    EXPECT_NE(error.find("Long.json"), std::string::npos) << error;
    EXPECT_NE(error.find("holds more than 16 vertices"), std::string::npos) << error;
}

// Hashes of every list the build hands over, over whole generated worlds and random
// chunks of every block kind: a faster build must give the same meshes, byte for byte.
class MeshHash {
public:
    template <class T>
    void Add(const std::vector<T>& list) {
        // The length goes in first, so that a value moving from the end of one list to the start
        // of the next changes the hash: [1], [2, 3] and [1, 2], [3] have the same bytes in a row.
        Mix(list.size());
        const auto* bytes = reinterpret_cast<const unsigned char*>(list.data());
        for (std::size_t i = 0; i < list.size() * sizeof(T); ++i) {
            // The XOR comes before the multiplication, as in FNV-1a, which makes the result depend
            // on the order of the bytes. Raw bytes are hashed, so even 0.0 and -0.0 count as
            // different.
            _h ^= bytes[i];
            _h *= 1099511628211ull;
        }
    }
    void Add(const ChunkMeshBuffers& b) {
        // The order of these calls is part of the stored values; swapping two of them changes the
        // hash without any change to the meshes.
        Add(b.Positions);
        Add(b.Normals);
        Add(b.Tangents);
        Add(b.UVs);
        Add(b.Indices);
        Add(b.CutoutIndices);
        Add(b.ColliderPositions);
        Add(b.ColliderIndices);
    }
    std::uint64_t Value() const { return _h; }

private:
    void Mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            // Taken from the lowest byte up by shifting, so the length mixes in the same way
            // whatever the machine's byte order.
            _h ^= (v >> (8 * i)) & 0xFF;
            _h *= 1099511628211ull;
        }
    }
    std::uint64_t _h = 1469598103934665603ull;
};

// The compact build the game draws against the float build: the same indices and
// bounds, vertices that decode to the same positions, UVs, normals and tangents.
class CompactCheck {
public:
    void Compare(const ChunkMeshBuffers& f, const PackedChunkMesh& p) {
        // Counted before the checks, so a failure message names the mesh by its number starting
        // from 1.
        ++_meshes;
        // Both lists come grouped by facing and key: the same triangles, in another order.
        if (Triangles(f.Indices) != Triangles(std::vector<std::uint32_t>(p.Indices.begin(), p.Indices.end())) ||
            Triangles(f.CutoutIndices) != Triangles(std::vector<std::uint32_t>(p.CutoutIndices.begin(), p.CutoutIndices.end())) ||
            f.ColliderPositions != p.ColliderPositions || f.ColliderIndices != p.ColliderIndices)
            return Fail("indices or collider lists differ");
        // The sorted comparison above is blind to order, so the grouping is checked on its own.
        // Grouped has already recorded the reason when it returns false. The cutout list is the
        // one that carries steps.
        if (!Grouped(p, p.Indices, p.Groups, p.Steps[0], false) || !Grouped(p, p.CutoutIndices, p.CutoutGroups, p.Steps[1], true)) return;
        // Equal counts are needed before the loop, which uses one index for both builds.
        if (f.Positions.size() != p.Vertices.size()) return Fail("vertex counts differ");
        if (f.BoundsMin != p.BoundsMin || f.BoundsMax != p.BoundsMax) return Fail("bounds differ");
        for (std::size_t i = 0; i < f.Positions.size(); ++i) {
            const Engine::UnpackedVertex v = Engine::UnpackVertex(p.Vertices[i]);
            const glm::vec3 position = p.Origin + v.position;
            // Rounding to the nearest packed unit moves a coordinate by half a unit at most; the
            // small extra allows for float error. The UVs below follow the same rule with their
            // own unit.
            for (int k = 0; k < 3; ++k)
                if (std::abs(position[k] - f.Positions[i][k]) > 0.5f / Engine::PackedPositionUnit + 1e-4f) return Fail("position", i);
            for (int k = 0; k < 2; ++k)
                if (std::abs(v.uv[k] - f.UVs[i][k]) > 0.5f / Engine::PackedUvUnit + 1e-6f) return Fail("uv", i);
            // A dot product of 0.9998 allows about 1.1 degrees between the directions. The
            // tangent's w is a sign, not a direction, so it must match exactly.
            if (glm::dot(v.normal, f.Normals[i]) < 0.9998f) return Fail("normal", i);
            if (glm::dot(glm::vec3(v.tangent), glm::vec3(f.Tangents[i])) < 0.9998f || v.tangent.w != f.Tangents[i].w)
                return Fail("tangent", i);
        }
    }
    int Meshes() const { return _meshes; }
    const std::string& FirstFailure() const { return _failure; }

private:
    // Groups in facing order covering the list; every face in its group's direction and
    // box; when keyed, steps starting each group, keys falling in the first of a pair and
    // rising in the second, each face's key (d.p) rounding down to its step's.
    bool Grouped(const PackedChunkMesh& p, const Engine::PackedIndexList& indices, const FacingGroup* groups,
                 const std::vector<FacingStep>& steps, bool keyed) {
        std::uint32_t next = 0;
        for (std::size_t g = 0; g < FacingGroupCount; ++g) {
            const FacingGroup& group = groups[g];
            // Each group has to start where the one before ended: counts of 12 and 6 put the first
            // three groups at 0, 12 and 18. An empty group still has to carry the right start.
            if (group.first != next || group.facing != g) return Refuse("facing groups are not in order", g);
            next += group.count;
            // This group mixes directions, so there is no single normal or key to test. Its count
            // has already been added, so the groups after it still line up.
            if (g == AnyFacing) continue;
            const glm::vec3 d = Engine::FacingDirection(static_cast<std::uint8_t>(g));
            // Steps must be there exactly when the list is keyed and the group has indices. The
            // bound comes first, as the loops below index into steps without checking.
            if (group.firstStep + group.stepCount > steps.size() || (keyed && group.count > 0) != (group.stepCount > 0))
                return Refuse("a group's steps are missing", g);
            if (group.stepCount == 0) {
                for (std::uint32_t k = group.first; k < group.first + group.count; ++k) {
                    const Engine::UnpackedVertex v = Engine::UnpackVertex(p.Vertices[indices[k]]);
                    const glm::vec3 position = p.Origin + v.position;
                    if (glm::dot(v.normal, glm::normalize(d)) < 0.999f) return Refuse("a face in another facing's group", k);
                    if (glm::any(glm::lessThan(position, group.lo - 1e-3f)) || glm::any(glm::greaterThan(position, group.hi + 1e-3f)))
                        return Refuse("a face outside its group's box", k);
                }
            }
            for (std::uint32_t s = 0; s < group.stepCount; ++s) {
                const FacingStep& step = steps[group.firstStep + s];
                // Offsets count from the group's start, and the last step runs to its end: offsets
                // 0 and 12 in a group of 30 give 0 to 11 and 12 to 29.
                const std::uint32_t end = s + 1 < group.stepCount ? steps[group.firstStep + s + 1].offset : group.count;
                // Even facings need falling keys and odd ones rising keys, both strictly, so two
                // steps with the same key are refused too. The first step has nothing before it
                // and must start at offset 0.
                if (s == 0 ? step.offset != 0 : !(g % 2 == 0 ? step.key < steps[group.firstStep + s - 1].key
                                                                 : step.key > steps[group.firstStep + s - 1].key))
                    return Refuse("steps out of order", g);
                for (std::uint32_t k = group.first + step.offset; k < group.first + end; ++k) {
                    const Engine::UnpackedVertex v = Engine::UnpackVertex(p.Vertices[indices[k]]);
                    const glm::vec3 position = p.Origin + v.position;
                    if (glm::dot(v.normal, glm::normalize(d)) < 0.999f) return Refuse("a face in another facing's group", k);
                    if (glm::any(glm::lessThan(position, group.lo - 1e-3f)) || glm::any(glm::greaterThan(position, group.hi + 1e-3f)))
                        return Refuse("a face outside its group's box", k);
                    // The key uses d as it comes, whereas the normal test above scales it to
                    // length 1. A flat face at right angles to d has the same key at all its
                    // corners, so testing vertices tests the face.
                    const float key = glm::dot(d, position);
                    // A step with key 5 takes keys from 5 up to but not including 6, so 5.7
                    // belongs to it. The slack covers positions rounded by packing.
                    if (key < step.key - 2e-3f || key >= step.key + 1.0f + 2e-3f) return Refuse("a face in another step", k);
                }
            }
        }
        // Without this, indices left over after the last group would go unnoticed.
        if (next != indices.size()) return Refuse("facing groups do not cover the indices");
        return true;
    }
    static std::vector<std::array<std::uint32_t, 3>> Triangles(const std::vector<std::uint32_t>& indices) {
        std::vector<std::array<std::uint32_t, 3>> out;
        // Corners keep their order within a triangle while the triangles are sorted, so a flipped
        // winding still counts as a difference. A tail of fewer than three indices is left out,
        // and an empty list gives an empty result.
        for (std::size_t k = 0; k + 2 < indices.size(); k += 3) out.push_back({indices[k], indices[k + 1], indices[k + 2]});
        std::sort(out.begin(), out.end());
        return out;
    }
    // Lets the bool checks record a failure and return in one statement. For the group checks the
    // number passed is a group or a place in the index list, though the message calls it a vertex.
    bool Refuse(const char* what, std::size_t vertex = 0) {
        Fail(what, vertex);
        return false;
    }
    void Fail(const char* what, std::size_t vertex = 0) {
        // Only the first failure is kept, as later ones often follow from it.
        if (_failure.empty()) _failure = std::string(what) + " (mesh " + std::to_string(_meshes) + ", vertex " + std::to_string(vertex) + ")";
    }
    int _meshes = 0;
    std::string _failure;
};

TEST_F(ChunkMesher, BuildsTheSameMeshesByteForByte) {
    const Tolvarin::Core::Blocks::WorldBlockSettingsData settings;
    ChunkVoxels voxels;
    ChunkMeshBuffers out;
    PackedChunkMesh packed;
    CompactCheck compact;

    // Two generated worlds, every chunk copied from the world with its borders.
    const auto* biomes = assets->Load<Tolvarin::Core::Worlds::Data::AllBiomesData>("Generation/AllBiomes.json");
    ASSERT_NE(biomes, nullptr);
    // Replaces the fixture's small grid with 6 x 3 x 6 chunks of 16 x 10 x 16 cells. The world
    // must have these settings before it takes chunks made for them.
    grid = WorldGrid({6, 3, 6}, {16, 10, 16});
    world->SetWorldSettings(grid);
    auto* generator = world->gameObject()->AddComponent<Tolvarin::Game::Generation::CreativeWorldGenerator>();
    // The generator is wired by hand and needs both pointers before it is asked for a world.
    generator->_world = world;
    generator->_biomes = biomes;
    MeshHash generated;
    int quads = 0;
    for (int biome : {0, 3}) {
        WorldModel model;
        model.Seed = 7;
        model.BiomeTypeNumber = biome;
        world->SetChunks(generator->GenerateSavedWorld(grid, model));
        // Chunks are hashed in index order, which is therefore part of the stored value. Slots may
        // be empty and are passed over.
        for (int i = 0; i < grid.ChunkCount(); ++i) {
            const WorldChunk* chunk = world->ChunkAt(i);
            if (!chunk) continue;
            // Both builds below read the same copy, so a difference between them comes from the
            // builders and not from the input.
            chunk->CopyVoxels(voxels);
            BuildChunkMesh(voxels, settings, out);
            generated.Add(out);
            BuildChunkMesh(voxels, settings, packed);
            compact.Compare(out, packed);
            quads += static_cast<int>((out.Indices.size() + out.CutoutIndices.size()) / 6);
        }
    }
    EXPECT_GT(quads, 10000) << "the worlds must show real terrain";

    // Random chunks: every block kind, random orientations, densities and borders.
    std::vector<const BlockData*> blocks;
    // Random picks index into this list, so its order and length matter: adding a block kind with
    // a mesh changes the random chunks and with them their stored hash.
    for (auto* item : items->GetItems())
        if (auto* b = dynamic_cast<const BlockData*>(item); b && b->Mesh) blocks.push_back(b);
    ASSERT_GT(blocks.size(), 5u);
    // The standard fixes the output of mt19937 for a given seed. Using it raw with % keeps the
    // chunks the same everywhere, while the library's distributions may differ between
    // implementations.
    std::mt19937 random(29);
    MeshHash fixtures;
    for (int n = 0; n < 120; ++n) {
        const glm::ivec3 d(16, 10, 16);
        // The origins move too, in rows of five: chunk 7 starts at (32, 0, 16).
        voxels.Reset(d, {16 * (n % 5), 0, 16 * (n / 5)});
        // Percent of cells filled, from 1 to 100, so nearly empty and completely full chunks can
        // both occur.
        const unsigned density = 1 + random() % 100;
        // The loops run one cell past the chunk on each side to fill the border as well. Their
        // order decides which cell gets which random number, so changing it changes the stored
        // hash.
        for (int z = -1; z <= d.z; ++z)
            for (int y = -1; y <= d.y; ++y)
                for (int x = -1; x <= d.x; ++x) {
                    const bool inside = x >= 0 && y >= 0 && z >= 0 && x < d.x && y < d.y && z < d.z;
                    VoxelCell& cell = voxels.At({x, y, z});
                    if (random() % 100 >= density) continue;
                    if (!inside) {
                        // A border cell gets no block, just the mark that it hides the face beside
                        // it.
                        cell.Hides = true;
                        continue;
                    }
                    // Drawn in a statement of its own: inside the call below, the order of the two
                    // random draws would be up to the compiler.
                    const BlockData* b = blocks[random() % blocks.size()];
                    voxels.Place({x, y, z}, b, static_cast<std::uint8_t>(random() % 4), !b->ShowsNeighborFaces());
                }
        BuildChunkMesh(voxels, settings, out);
        fixtures.Add(out);
        BuildChunkMesh(voxels, settings, packed);
        compact.Compare(out, packed);
    }
    // Golden values of the build before it was made faster.
    EXPECT_EQ(generated.Value(), 15150053248111262826ull);
    EXPECT_EQ(fixtures.Value(), 13295812776598027972ull);
    EXPECT_EQ(compact.FirstFailure(), "");
    // The random chunks alone give 120, so more than that proves that generated chunks were
    // compared too.
    EXPECT_GT(compact.Meshes(), 120);
    world->SetChunks({});
}

}  // namespace
