#include "Modules/Inventory/VisualItemPicker.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Tolvarin::DudeInventory {

namespace {

// A template not registered yet (tool models) is skipped: the picker still works.
Engine::GameObject* ShowVisual(const std::string& name, Engine::Transform* holder) {
    if (name.empty() || !holder || !Engine::Prefabs::Has(name)) return nullptr;
    return Engine::Prefabs::Instantiate(name, holder);
}

// Block and tool pickers show the item's own visual, initialised, moved and highlighted.
void ShowItemVisual(const std::string& name, Engine::Transform* holder, const Core::Items::ItemData* item,
                    const glm::vec3& offset) {
    Engine::GameObject* go = item ? ShowVisual(name, holder) : nullptr;
    if (!go) return;
    if (auto* visual = go->GetComponent<Core::Worlds::ItemVisual>()) visual->Init(*item);
    go->transform().SetLocalPosition(offset);
    if (auto* visual = go->GetComponent<Core::Worlds::ItemVisual>()) visual->Highlight();
}

}  // namespace

void BlockItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                           bool applyDropProps) {
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    ShowItemVisual(_visualTemplate, _visualHolder, item, _visualOffset);
    if (applyDropProps) Push(_randomForceRange);
}

void ToolItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                          bool applyDropProps) {
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    if (item) ShowItemVisual(item->VisualTemplate, _visualHolder, item, _visualOffset);
    if (applyDropProps) Push(_randomForceRange);
}

void ThingItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                           bool applyDropProps) {
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    if (auto* thing = dynamic_cast<const Core::Items::ThingItemData*>(item)) ShowVisual(thing->DropTemplate, _visualHolder);
}

}  // namespace Tolvarin::DudeInventory
