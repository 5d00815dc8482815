// The look of an item in the hand or in the world. The base highlights with an
// extra material pass and fills the one cell of its position.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class Material; class MeshRenderer; }
namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core::Worlds {

class ItemVisual : public Engine::Component {
public:
    // Editor-set.
    Engine::MeshRenderer* _renderer = nullptr;
    std::shared_ptr<Engine::Material> _highlightMaterial;

    std::int32_t ItemId = 0;
    bool HasCollision = false;

    virtual void Init(const Items::ItemData& data);
    // Draws the highlight pass over the current material.
    virtual void Highlight();
    virtual void HighlightOccupation(bool isOccupied);
    virtual std::vector<glm::ivec3> GetOccupiedGridPositions();
    // Hidden at once and destroyed at the end of the frame (after drawing), so a
    // replaced visual never shows beside its successor.
    void Discard();
};

}  // namespace Tolvarin::Core::Worlds
