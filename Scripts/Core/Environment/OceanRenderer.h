// The sea as a grid of tiles around its object, each drawn once per frame from
// one mesh; the tile positions are worked out when it starts (or every frame when
// asked, for an ocean that moves, such as the survival one following the player).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Environment/GridHelper.h"
#include "Scripts/Core/Environment/OptimizedMeshRenderer.h"

namespace Tolvarin::Core::Environment {

// The marker on the ocean's object that the ground moves.
class OceanController : public Engine::Component {};

class OceanRenderer : public Engine::Component {
public:
    // Editor-set.
    bool _recalculateInUpdate = false;
    GridHelper _grid;
    OptimizedMeshRenderer _renderer;

    const std::vector<glm::vec3>& Positions() const { return _positions; }
    void CalculatePositions();

protected:
    void OnEnable() override;
    void OnDisable() override { _stateReport = {}; }
    void Start() override;
    void Update() override;

private:
    std::vector<glm::vec3> _positions;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Core::Environment
