#include "Modules/Inventory/VisualItemPicker.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/ThingItemData.h"

namespace Tolvarin::DudeInventory {

namespace {

// NOTE: templates not registered yet (the item visuals) are skipped: the picker still works.
void ShowVisual(const std::string& name, Engine::Transform* holder, const glm::vec3* offset) {
    if (name.empty() || !holder || !Engine::Prefabs::Has(name)) return;
    if (Engine::GameObject* visual = Engine::Prefabs::Instantiate(name, holder); visual && offset)
        visual->transform().SetLocalPosition(*offset);
}

}  // namespace

void BlockItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                           bool applyDropProps) {
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    ShowVisual(_visualTemplate, _visualHolder, &_visualOffset);
    if (applyDropProps) Push(_randomForceRange);
}

void ToolItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                          bool applyDropProps) {
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    if (item) ShowVisual(item->VisualTemplate, _visualHolder, &_visualOffset);
    if (applyDropProps) Push(_randomForceRange);
}

void ThingItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                           bool applyDropProps) {
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    if (auto* thing = dynamic_cast<const Core::Items::ThingItemData*>(item)) ShowVisual(thing->DropTemplate, _visualHolder, nullptr);
}

}  // namespace Tolvarin::DudeInventory
