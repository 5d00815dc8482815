// The mesh template of a block: up to six faces in face order (back, front, top,
// bottom, left, right), each with its vertices in block units and its triangles.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Blocks {

struct VertexData {
    glm::vec3 Position{0.0f};  // the cube spans 0..1
    glm::vec2 UV{0.0f};        // 0..1 within one atlas tile
    glm::vec3 Normal{0.0f};
    VertexData() = default;
    VertexData(float x, float y, float z, float u, float v, float nx, float ny, float nz)
        : Position(x, y, z), UV(u, v), Normal(nx, ny, nz) {}
    void Read(const Engine::AssetReader& r);
};

struct FaceMeshData {
    // The chunk builder turns a face's vertices in a fixed buffer of this size.
    static constexpr std::size_t MaxVertices = 16;

    std::string FaceName;
    glm::vec3 Normal{0.0f};
    std::vector<VertexData> VerticesData;
    std::vector<int> Triangles;  // indices within the face, three per triangle
    FaceMeshData() = default;
    FaceMeshData(std::string name, glm::vec3 normal, std::vector<VertexData> vertices, std::vector<int> triangles)
        : FaceName(std::move(name)), Normal(normal), VerticesData(std::move(vertices)), Triangles(std::move(triangles)) {}
    void Read(const Engine::AssetReader& r);
    // At least one triangle, at most MaxVertices vertices, and every index within them.
    bool IsDrawable() const;
};

class BlockMeshData : public Engine::DataAsset {
public:
    std::string MeshName;
    std::vector<FaceMeshData> FacesData;

    void Init(std::string meshName, std::vector<FaceMeshData> facesData);
    void Read(const Engine::AssetReader& r) override;

    // Whether the faces close the whole unit cube: such a block collides as its cell.
    bool FillsCell() const { return _fillsCell; }

private:
    void MeasureShape();

    bool _fillsCell = false;
};

}  // namespace Tolvarin::Core::Blocks
