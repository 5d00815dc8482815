// The pickers that show what they hold: a block, a tool or food, or a thing by its
// model, each built under the picker's visual holder when its template exists.
#pragma once

#include <string>

#include "Modules/Inventory/ItemPicker.h"

namespace Engine { class Transform; }

namespace Tolvarin::DudeInventory {

class BlockItemPicker : public Corvane::Stockroom::ItemPicker {
public:
    Engine::Transform* _visualHolder = nullptr;
    glm::vec2 _randomForceRange{0.5f, 3.0f};
    glm::vec3 _visualOffset{-0.5f, -0.5f, -0.5f};
    std::string _visualTemplate = "BlockVisual";

    void Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius = std::nullopt,
              bool applyDropProps = false) override;
};

class ToolItemPicker : public Corvane::Stockroom::ItemPicker {
public:
    Engine::Transform* _visualHolder = nullptr;
    glm::vec2 _randomForceRange{0.5f, 3.0f};
    glm::vec3 _visualOffset{-0.5f, -0.5f, -0.5f};

    void Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius = std::nullopt,
              bool applyDropProps = false) override;
};

class ThingItemPicker : public Corvane::Stockroom::ItemPicker {
public:
    Engine::Transform* _visualHolder = nullptr;

    void Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius = std::nullopt,
              bool applyDropProps = false) override;
};

}  // namespace Tolvarin::DudeInventory
