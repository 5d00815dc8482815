/*
 * Checks meshes built from float lists and from packed vertices, along with transformed bounds and
 * the packing round trip. The float tests set vertices before triangles, because indices are
 * checked against the vertices present. Refused input is recognised by a false result or an empty
 * list, and by an error line caught in a LogCapture that must exist before the bad call. The later
 * tests swap packed lists in and release them, then attach facing groups, which last no longer
 * than the indices they describe. Each test builds its own objects, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Primitives.h"

using namespace Engine;

namespace {

TEST(MeshTest, BoundsFollowTheVerticesAndClearKeepsStorage) {
    Mesh m;
    std::vector<glm::vec3> v{{-1, 0, 2}, {3, 5, 2}, {0, -2, 7}};
    m.SetVertices(v);
    // Each axis is taken separately: x from the first vertex, y from the third, so the corner need
    // not be a vertex.
    EXPECT_EQ(m.bounds().min(), glm::vec3(-1, -2, 2));
    EXPECT_EQ(m.bounds().max(), glm::vec3(3, 5, 7));
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    // Kept to compare addresses after the refill. The same three vertices go in again, so there is
    // no need to grow.
    const auto* storage = m.vertices().data();
    auto before = m.version();
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_EQ(m.indexCount(), 0u);
    // Clearing counts as a change, so a user that compares versions notices the mesh became empty.
    EXPECT_GT(m.version(), before);
    m.SetVertices(v);
    EXPECT_EQ(m.vertices().data(), storage) << "a rebuilt mesh reuses its storage";
}

TEST(MeshTest, BadIndicesAreRefusedAndLogged) {
    Mesh m("bad");
    std::vector<glm::vec3> v(3, glm::vec3(0));
    m.SetVertices(v);
    LogCapture log;
    std::vector<int> negative{0, 1, -1};
    // With three vertices the valid indices are 0 to 2. The calls try one past the end, a negative
    // one, and a list that is no whole triangle.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles(negative));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 1)) << "no second sub-mesh yet";
    // No refused call left part of its list behind.
    EXPECT_EQ(m.indexCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh bad"));
    m.SetSubMeshCount(2);
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}, 1));
    EXPECT_EQ(m.GetTriangles(1).size(), 3u);
}

TEST(MeshTest, RecalculatedNormalsPointOutOfClockwiseFaces) {
    Mesh box;
    Primitives::Box(box, glm::vec3(0), glm::vec3(1));
    auto authored = box.normals();
    box.RecalculateNormals();
    ASSERT_EQ(box.normals().size(), authored.size());
    // For unit vectors the dot product is 1 when they agree and -1 when a face is wound the other
    // way, so this checks the side as well as the axis.
    for (std::size_t i = 0; i < authored.size(); ++i) EXPECT_NEAR(glm::dot(box.normals()[i], authored[i]), 1.0f, 1e-5f) << i;
}

TEST(MeshTest, TangentsFollowUAndAreUnitAndAtRightAnglesToTheNormal) {
    Mesh box;
    Primitives::Box(box, glm::vec3(0), glm::vec3(1));
    box.RecalculateTangents();
    const auto& t = box.tangents();
    // Six faces with four corners each: corners are not shared between faces, so each keeps its
    // own normal and tangent.
    ASSERT_EQ(t.size(), 24u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        glm::vec3 n = box.normals()[i];
        EXPECT_NEAR(glm::length(glm::vec3(t[i])), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(glm::vec3(t[i]), n), 0.0f, 1e-5f);
        // w carries only a sign, which says on which side of the normal and tangent the bitangent
        // lies.
        EXPECT_EQ(std::abs(t[i].w), 1.0f);
    }
    // The top face (vertices 8..11) runs u along +x: corners (0,0), (0,1), (1,0), (1,1)
    // are at x 0, 0, 1, 1.
    EXPECT_NEAR(t[8].x, 1.0f, 1e-5f);
    // Bitangent follows +v, which runs along +z on the top face.
    glm::vec3 bit = glm::cross(box.normals()[8], glm::vec3(t[8])) * t[8].w;
    // The normal (0,1,0) crossed with the tangent (1,0,0) gives (0,0,-1), so w has to be -1 here
    // for the bitangent to follow +z.
    EXPECT_NEAR(bit.z, 1.0f, 1e-5f);
}

TEST(MeshTest, TransformedBoundsEncloseTheRotatedBox) {
    Bounds b(glm::vec3(0), glm::vec3(2, 2, 2));
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0));
    Bounds t = b.Transformed(m);
    // The second argument of Bounds is the full size, so the half extent is 1. Turned by 45
    // degrees, x reaches cos 45 + sin 45, about 1.414, while y, the axis of the turn, stays at 1.
    EXPECT_NEAR(t.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(t.extents.y, 1.0f, 1e-5f);
}

}  // namespace

namespace {

// One vertex to pack and unpack; exact decides between plain equality and the rounding tolerance.
struct PackCase {
    const char* name;
    glm::vec3 position, normal;
    glm::vec2 uv;
    glm::vec4 tangent;
    bool exact;  // cube corners, axis directions and tile edges come back unchanged
};

}  // namespace

TEST(PackedVertexTest, DecodesToThePositionUvNormalAndTangentItWasGiven) {
    // Its tangent in the table, (-z, 0, x), is at right angles to it: -0.5 + 0.5 = 0.
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
    const std::vector<PackCase> cases = {
        {"corner of a cube face", {0, 0, 0}, {0, 0, -1}, {0, 0.875f}, {1, 0, 0, -1}, true},
        {"far corner of the chunk", {16, 10, 16}, {0, 1, 0}, {0.125f, 1.0f}, {-1, 0, 0, 1}, true},
        {"every axis direction", {3, 4, 5}, {-1, 0, 0}, {0.25f, 0.75f}, {0, 0, 1, -1}, true},
        {"down, the octahedron's far side", {1, 2, 3}, {0, -1, 0}, {0.5f, 0.5f}, {0, 0, -1, 1}, true},
        {"half a cell (slabs)", {2.5f, 0.5f, 7.5f}, {0, 0, 1}, {0.0625f, 0.9375f}, {1, 0, 0, -1}, true},
        {"a plant's slanted quad", {4.146f, 1, 4.854f}, diagonal, {0.37f, 0.81f}, {-diagonal.z, 0, diagonal.x, -1}, false},
        {"a slanted normal below the equator", {0.3f, 0.7f, 0.1f}, glm::normalize(glm::vec3(0.3f, -0.5f, -0.8f)), {0.999f, 0.001f},
         {1, 0, 0, 1}, false},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UnpackedVertex v = UnpackVertex(PackVertex(c.position, c.normal, c.uv, c.tangent));
        if (c.exact) {
            EXPECT_EQ(v.position, c.position);
            EXPECT_EQ(v.uv, c.uv);
            EXPECT_EQ(v.normal, c.normal);
            EXPECT_EQ(v.tangent, c.tangent);
        } else {
            // Half a step is the most that rounding to the nearest step can lose.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.position[i], c.position[i], 0.5f / PackedPositionUnit);
            for (int i = 0; i < 2; ++i) EXPECT_NEAR(v.uv[i], c.uv[i], 0.5f / PackedUvUnit);
            // About a degree: lighting cannot tell.
            EXPECT_GT(glm::dot(v.normal, c.normal), 0.9998f);
            EXPECT_GT(glm::dot(glm::vec3(v.tangent), glm::vec3(c.tangent)), 0.9998f);
            // The sign must survive unchanged even where the direction is rounded; the wrong one
            // would flip the bitangent.
            EXPECT_EQ(v.tangent.w, c.tangent.w);
        }
    }
}

TEST(MeshTest, PackedListsSwapInAndCanBeLetGoAfterUploadKeepingTheirCounts) {
    PackedVertexList vertices = {PackVertex({0, 0, 0}, {0, 1, 0}, {0, 0}, {1, 0, 0, 1}),
                                 PackVertex({1, 0, 0}, {0, 1, 0}, {1, 0}, {1, 0, 0, 1}),
                                 PackVertex({0, 0, 1}, {0, 1, 0}, {0, 1}, {1, 0, 0, 1})};
    PackedIndexList opaque = {0, 1, 2}, cutout = {2, 1, 0, 0, 2, 1};
    // Pointers, because the mesh exchanges its storage with these lists rather than copying them.
    PackedIndexList* subMeshes[] = {&opaque, &cutout};
    Mesh mesh("chunk");
    const std::uint64_t before = mesh.version();
    // The vertices are relative to the origin while the bounds are not: the vertex at (1, 0, 0)
    // lies at (33, 0, 48), inside the box passed here.
    mesh.SwapInPacked(vertices, {32, 0, 48}, subMeshes, Bounds::FromMinMax({32, 0, 48}, {33, 0, 49}));
    EXPECT_TRUE(vertices.empty()) << "the mesh's old (empty) storage comes back";
    EXPECT_NE(mesh.version(), before);
    EXPECT_TRUE(mesh.packed());
    EXPECT_EQ(mesh.vertexCount(), 3);
    // The float list stays empty for a packed mesh, so the count of 3 above comes from the packed
    // vertices.
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_EQ(mesh.subMeshCount(), 2);
    // The sum over both sub-meshes: 3 opaque and 6 cutout.
    EXPECT_EQ(mesh.indexCount(), 9u);
    EXPECT_EQ(mesh.Indices(1).size(), 6u);
    EXPECT_EQ(mesh.packedOrigin(), glm::vec3(32, 0, 48));
    EXPECT_EQ(mesh.bounds().min(), glm::vec3(32, 0, 48));

    // Frees the lists but not the counts, which drawing still needs; a caller must not take an
    // empty list to mean an empty mesh.
    mesh.ReleaseCpuLists();
    EXPECT_TRUE(mesh.cpuListsReleased());
    EXPECT_TRUE(mesh.packedVertices().empty());
    EXPECT_TRUE(mesh.Indices(0).empty());
    EXPECT_EQ(mesh.IndexCount(0), 3u) << "draw counts stay";
    EXPECT_EQ(mesh.IndexCount(1), 6u);
    EXPECT_EQ(mesh.vertexCount(), 3);

    // Float lists afterwards make it an ordinary mesh again.
    const std::vector<glm::vec3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(v);
    // Setting float vertices leaves the packed form and also ends the released state, so lists and
    // counts agree again.
    EXPECT_FALSE(mesh.packed());
    EXPECT_FALSE(mesh.cpuListsReleased());
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_EQ(mesh.IndexCount(0), 3u);
    EXPECT_EQ(mesh.Indices(0).size(), 3u);
}

TEST(MeshTest, FacingGroupsThatDoNotCoverTheSubMeshAreRefusedAndGoWithTheIndices) {
    Mesh mesh("quad");
    const std::vector<glm::vec3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.SetVertices(v);
    // Two triangles, six indices: the range that the groups of sub-mesh 0 have to cover without a
    // gap or an overlap.
    ASSERT_TRUE(mesh.SetTriangles({0, 2, 1, 2, 3, 1}));
    FacingGroup inside;
    inside.first = 0;
    inside.count = 6;
    inside.facing = 5;
    FacingGroup past = inside;
    // The first group already covers 0 to 5, so the next would have to start at 6. This one starts
    // at 3, overlaps it and runs to 9.
    past.first = 3;
    const std::vector<FacingGroup> bad = {inside, past};
    LogCapture log;
    mesh.SetFacingGroups(0, bad);
    EXPECT_TRUE(mesh.FacingGroups(0).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "facing groups do not cover its 6 indices in order"));
    const std::vector<FacingGroup> half = {FacingGroup{0, 3, 5}};
    mesh.SetFacingGroups(0, half);
    EXPECT_TRUE(mesh.FacingGroups(0).empty()) << "three indices left out";
    // Steps must start the group and rise within it.
    FacingGroup stepped = inside;
    // The group now claims two steps, so the step list passed with it must hold at least two.
    stepped.stepCount = 2;
    const std::vector<FacingGroup> steppedGroups = {stepped};
    // The first list starts at 3 instead of 0 and then falls; in the second the last step begins
    // at 6, where the group has already ended. The sound one splits the six indices at 3.
    const std::vector<FacingStep> backwards = {{0.0f, 3}, {1.0f, 0}}, pastTheEnd = {{0.0f, 0}, {1.0f, 6}},
                                  sound = {{0.0f, 0}, {1.0f, 3}};
    for (const auto* steps : {&backwards, &pastTheEnd}) {
        mesh.SetFacingGroups(0, steppedGroups, *steps);
        EXPECT_TRUE(mesh.FacingGroups(0).empty());
    }
    const std::vector<FacingStep> tooFew = {{0.0f, 0}};
    mesh.SetFacingGroups(0, steppedGroups, tooFew);
    EXPECT_TRUE(mesh.FacingGroups(0).empty()) << "steps past the list";
    mesh.SetFacingGroups(0, steppedGroups, sound);
    EXPECT_EQ(mesh.FacingSteps(0).size(), 2u);

    const std::vector<FacingGroup> good = {inside};
    // Replaces the stepped groups as a whole: the two steps from the call before go with them.
    mesh.SetFacingGroups(0, good);
    EXPECT_EQ(mesh.FacingGroups(0).size(), 1u);
    EXPECT_TRUE(mesh.FacingSteps(0).empty());
    // Asking for a sub-mesh that does not exist yet gives an empty list.
    EXPECT_TRUE(mesh.FacingGroups(1).empty());
    EXPECT_TRUE(mesh.HasFacingGroups());
    // Each sub-mesh keeps its own groups.
    mesh.SetSubMeshCount(2);
    ASSERT_TRUE(mesh.SetTriangles({0, 2, 1}, 1));
    const std::vector<FacingGroup> second = {FacingGroup{0, 3, 4}};
    mesh.SetFacingGroups(1, second);
    EXPECT_EQ(mesh.FacingGroups(0).size(), 1u);
    EXPECT_EQ(mesh.FacingGroups(1).size(), 1u);
    // Groups describe ranges of one particular index list, so new indices for sub-mesh 0 make its
    // groups meaningless, even though the new list is valid.
    ASSERT_TRUE(mesh.SetTriangles({0, 2, 1}));
    EXPECT_TRUE(mesh.FacingGroups(0).empty()) << "new indices, old groups dropped";
    EXPECT_EQ(mesh.FacingGroups(1).size(), 1u) << "the other sub-mesh's stay";
    mesh.SetSubMeshCount(1);
    EXPECT_TRUE(mesh.FacingGroups(1).empty());
    // Sub-mesh 0 lost its groups with its indices and sub-mesh 1 was removed with its own, so none
    // are left.
    EXPECT_FALSE(mesh.HasFacingGroups());
}
