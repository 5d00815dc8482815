// A thing item shown where it would be placed: tinted by whether that place is
// free, and listing the cells the placed thing would fill.
#pragma once

#include <vector>

#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Tolvarin::Core::Items { class ThingItemData; }
namespace Tolvarin::Core::Equipment { class ThingEquipableItemConfigData; }

namespace Tolvarin::Core::Worlds {

class ThingVisual : public ItemVisual {
public:
    // Editor-set: the look of a held thing, from the thing equipment's configuration.
    const Equipment::ThingEquipableItemConfigData* _config = nullptr;

    // Shows the thing's model (a unit block without one) in the config's tint.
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
