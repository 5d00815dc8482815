/*
 * Each picker runs the shared Init first, then builds the item's visual under its holder, and the
 * block and tool pickers end with a push when drop properties are asked for. The visual is
 * optional all the way down: a missing item, name, holder or template leaves the picker without
 * one and the rest of Init goes on.
 */
#include "Modules/Inventory/VisualItemPicker.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Tolvarin::DudeInventory {

namespace {

// A template that is not registered is skipped: the picker still works.
Engine::GameObject* ShowVisual(const std::string& name, Engine::Transform* holder) {
    if (name.empty() || !holder || !Engine::Prefabs::Has(name)) return nullptr;
    return Engine::Prefabs::Instantiate(name, holder);
}

// The item's visual, initialised, moved and highlighted.
Engine::GameObject* ShowItemVisual(const std::string& name, Engine::Transform* holder, const Core::Items::ItemData* item,
                                   const glm::vec3& offset) {
    // The item is checked before anything is built, because Init below takes it by reference.
    Engine::GameObject* go = item ? ShowVisual(name, holder) : nullptr;
    if (!go) return nullptr;
    if (auto* visual = go->GetComponent<Core::Worlds::ItemVisual>()) visual->Init(*item);
    // The offset is local to the holder, and a template without an ItemVisual is still placed by
    // it.
    go->transform().SetLocalPosition(offset);
    if (auto* visual = go->GetComponent<Core::Worlds::ItemVisual>()) visual->Highlight();
    return go;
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
    // The template name is read from the item itself, so null must be ruled out before the call.
    if (item) ShowItemVisual(item->VisualTemplate, _visualHolder, item, _visualOffset);
    if (applyDropProps) Push(_randomForceRange);
}

void ThingItemPicker::Init(const Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                           bool applyDropProps) {
    // A null item or one of another kind fails the cast below and gets no visual. Half the size is
    // subtracted, so a size of 2 shifts the model by -1.
    ItemPicker::Init(item, quantity, pickupRadius, applyDropProps);
    // The thing's model, centred on the picker.
    if (auto* thing = dynamic_cast<const Core::Items::ThingItemData*>(item))
        ShowItemVisual(thing->DropTemplate, _visualHolder, item, -glm::vec3(thing->DefaultSize) * 0.5f);
}

}  // namespace Tolvarin::DudeInventory
