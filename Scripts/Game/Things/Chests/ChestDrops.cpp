/*
 * Resolves item ids through the hub's catalogue and turns a chest's stacks into pickers in the
 * world.
 */
#include "Scripts/Game/Things/Chests/ChestDrops.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Things {

// Also null while there is no hub or no catalogue, so callers cannot tell that from an unknown id.
const Core::Items::ItemData* KnownItem(std::uint16_t id) {
    auto* hub = GameHub::One();
    if (!hub || !hub->AllItems) return nullptr;
    const auto& items = hub->AllItems->ItemsById();
    auto it = items.find(id);
    return it != items.end() ? it->second : nullptr;
}

// Height follows the slot index, not the number dropped: with base y 10, slots 0 and 3 land at
// 10.0 and 10.6. The slots are left as they were; emptying them is up to the caller.
void DropStacks(const std::vector<Core::ItemAmount>& slots, glm::vec3 base) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Core::ItemAmount& stack = slots[i];
        if (stack.IsEmpty() || !stack.Item->Setup || !Engine::Prefabs::Has(stack.Item->Setup->ItemPickerTemplate)) continue;
        Engine::GameObject* go = Engine::Prefabs::Instantiate(stack.Item->Setup->ItemPickerTemplate);
        if (!go) continue;
        go->transform().SetPosition(base + glm::vec3(0.0f, 0.2f * static_cast<float>(i), 0.0f));
        // glm's constructor takes w first, so this is no rotation.
        go->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (auto* picker = go->GetComponent<Core::Inventory::BaseItemPicker>()) picker->Init(stack.Item, stack.Quantity, std::nullopt, false);
    }
}

}  // namespace Tolvarin::Game::Things
