/*
 * Works out one world position per grid tile and draws the shared mesh at each of them every
 * frame. Without _recalculateInUpdate the list stays as last calculated, even if the object moves.
 */
#include "Scripts/Core/Environment/OceanRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Platform/StateReport.h"

namespace Tolvarin::Core::Environment {

void OceanRenderer::Start() { CalculatePositions(); }

void OceanRenderer::OnEnable() {
    // The callback captures this, so its handle is dropped in OnDisable.
    _stateReport = Engine::StateReport::Add("ocean", [this] {
        const glm::vec3 c = transform().position();
        return nlohmann::json{{"tiles", _positions.size()}, {"centre", {c.x, c.y, c.z}}};
    });
}

void OceanRenderer::CalculatePositions() {
    _positions.clear();
    // Negative sizes count as 0, since a negative product would turn into a huge size_t.
    _positions.reserve(static_cast<std::size_t>(std::max(_grid.GridSize.x, 0) * std::max(_grid.GridSize.y, 0)));
    const glm::vec3 origin = transform().position();
    for (int y = 0; y < _grid.GridSize.y; ++y) {
        for (int x = 0; x < _grid.GridSize.x; ++x) {
            const glm::vec2 p = _grid.GetPosition(x, y);
            // The grid is flat: its y runs along the world's Z, and the height is the object's
            // own.
            _positions.push_back(origin + glm::vec3(p.x, 0.0f, p.y));
        }
    }
}

void OceanRenderer::Update() {
    if (_recalculateInUpdate) CalculatePositions();
    for (const glm::vec3& position : _positions) _renderer.DrawMeshAt(position);
}

}  // namespace Tolvarin::Core::Environment
