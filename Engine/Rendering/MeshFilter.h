// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // The mesh, created empty when there is none yet.
    Mesh& mesh() {
        if (!_mesh) _mesh = std::make_shared<Mesh>();
        return *_mesh;
    }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
