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
    EXPECT_EQ(m.bounds().min(), glm::vec3(-1, -2, 2));
    EXPECT_EQ(m.bounds().max(), glm::vec3(3, 5, 7));
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    const auto* storage = m.vertices().data();
    auto before = m.version();
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_EQ(m.indexCount(), 0u);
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
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles(negative));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 1)) << "no second sub-mesh yet";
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
    for (std::size_t i = 0; i < authored.size(); ++i) EXPECT_NEAR(glm::dot(box.normals()[i], authored[i]), 1.0f, 1e-5f) << i;
}

TEST(MeshTest, TangentsFollowUAndAreUnitAndAtRightAnglesToTheNormal) {
    Mesh box;
    Primitives::Box(box, glm::vec3(0), glm::vec3(1));
    box.RecalculateTangents();
    const auto& t = box.tangents();
    ASSERT_EQ(t.size(), 24u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        glm::vec3 n = box.normals()[i];
        EXPECT_NEAR(glm::length(glm::vec3(t[i])), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(glm::vec3(t[i]), n), 0.0f, 1e-5f);
        EXPECT_EQ(std::abs(t[i].w), 1.0f);
    }
    // The top face (vertices 8..11) runs u along +x: corners (0,0), (0,1), (1,0), (1,1)
    // are at x 0, 0, 1, 1.
    EXPECT_NEAR(t[8].x, 1.0f, 1e-5f);
    // Bitangent follows +v, which runs along +z on the top face.
    glm::vec3 bit = glm::cross(box.normals()[8], glm::vec3(t[8])) * t[8].w;
    EXPECT_NEAR(bit.z, 1.0f, 1e-5f);
}

TEST(MeshTest, TransformedBoundsEncloseTheRotatedBox) {
    Bounds b(glm::vec3(0), glm::vec3(2, 2, 2));
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0));
    Bounds t = b.Transformed(m);
    EXPECT_NEAR(t.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(t.extents.y, 1.0f, 1e-5f);
}

}  // namespace
