// A thing item shown where it would be placed: tinted by whether that place is
// free, and listing the cells the placed thing would fill.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Rendering/Color.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Tolvarin::Core::Items { class ThingItemData; }

namespace Tolvarin::Core::Worlds {

// The look of a held thing, from the thing equipment's configuration.
struct ThingVisualConfig {
    std::shared_ptr<Engine::Material> _highlightMaterial;
    Engine::Color _successColor{0.3f, 1.0f, 0.4f, 0.45f};
    Engine::Color _failColor{1.0f, 0.25f, 0.2f, 0.45f};
    glm::vec3 _equipOffset{0.0f};
    glm::vec3 _equipmentScale{0.2f};
};

class ThingVisual : public ItemVisual {
public:
    // Editor-set.
    const ThingVisualConfig* _config = nullptr;

    void Init(const Items::ItemData& data) override;
    void HighlightOccupation(bool isOccupied) override;
    // The cells the thing would fill; the same list every call, refilled.
    std::vector<glm::ivec3> GetOccupiedGridPositions() override;
    const std::vector<glm::ivec3>& occupiedGridPositions() const { return _occupiedGridPositions; }

protected:
    void Start() override;

private:
    std::vector<glm::ivec3> _occupiedGridPositions;
    const Items::ThingItemData* _thingData = nullptr;
};

}  // namespace Tolvarin::Core::Worlds
