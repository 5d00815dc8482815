// Clouds drifting across the sky: a fixed number of low-poly clouds scattered in a
// box under the spawner, moving along one direction; a cloud that leaves the box
// comes back in on its far face with a new shape and size.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Core/Utils/FloatRange.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Tolvarin::Core::Environment {

class WorldCloudSpawner : public Engine::Component {
public:
    // Editor-set.
    glm::vec3 _direction{-1.0f, 0.0f, 0.0f};
    int _defaultCloudCount = 20;
    std::vector<std::shared_ptr<Engine::Mesh>> _cloudMeshes;
    // What the cloud template draws with; its "_BaseColor" follows the sky.
    std::shared_ptr<Engine::Material> _cloudMaterial;
    int _cloudLayer = 0;
    Vastel::Common::Utils::FloatRange _cloudScaleRange{1.0f, 3.0f};
    Engine::Bounds _cloudBounds{glm::vec3(0.0f), glm::vec3(100.0f, 20.0f, 100.0f)};
    float _speed = 1.0f;

    const std::vector<Engine::MeshFilter*>& Clouds() const { return _clouds; }
    void Generate();
    // Destroys every cloud at once and scatters new ones.
    void DebugGenerate();

    // A flat, lumpy cloud of a few boxes, about 16 x 4 x 10 units; the seed picks the shape.
    static void BuildCloudMesh(Engine::Mesh& mesh, unsigned seed);

protected:
    void OnEnable() override;
    void OnDisable() override { _stateReport = {}; }
    void Start() override { Generate(); }
    void Update() override;

private:
    void Restyle(Engine::MeshFilter& cloud);

    Engine::Subscription _stateReport;
    std::vector<Engine::MeshFilter*> _clouds;
};

}  // namespace Tolvarin::Core::Environment
