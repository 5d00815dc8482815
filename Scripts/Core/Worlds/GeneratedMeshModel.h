// A generated mesh as plain lists: positions, triangle corner indices, UVs. The
// authoring tools read sculpted shapes in this form.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Tolvarin::Core::Worlds {

class GeneratedMeshModel {
public:
    GeneratedMeshModel() = default;
    GeneratedMeshModel(std::vector<glm::vec3> vertices, std::vector<int> triangles, std::vector<glm::vec2> uvs)
        : Vertices(std::move(vertices)), Triangles(std::move(triangles)), Uvs(std::move(uvs)) {}

    std::vector<glm::vec3> Vertices;
    // Three corners per triangle, wound so that cross(b - a, c - a) points out of the shape.
    std::vector<int> Triangles;
    std::vector<glm::vec2> Uvs;
};

}  // namespace Tolvarin::Core::Worlds
