// A flat square mesh of resolution x resolution quads in the XZ plane, placed by
// its pivot: the ocean's tiles and other flat surfaces.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine {
class Mesh;
class MeshCollider;
class MeshFilter;
}  // namespace Engine

namespace Tolvarin::Core::Environment {

class PlaneMeshGenerator : public Engine::Component {
public:
    // Editor-set.
    bool _regenerateInUpdate = false;
    float _squareSize = 10.0f;
    int _resolution = 10;  // quads per side, at least 1
    glm::vec2 _pivot{0.5f, 0.5f};
    Engine::MeshFilter* _meshFilter = nullptr;
    Engine::MeshCollider* _meshCollider = nullptr;  // may be absent

    // (resolution + 1)^2 vertices with UVs, two triangles per quad, normals and
    // tangents. A resolution below 1 is taken as 1 (no division by zero).
    static void Build(Engine::Mesh& mesh, float squareSize, int resolution, glm::vec2 pivot);

    void Generate();
    void Clear();

protected:
    void Start() override { Generate(); }
    void Update() override {
        if (_regenerateInUpdate) Generate();
    }
};

}  // namespace Tolvarin::Core::Environment
