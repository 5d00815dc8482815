// The picker templates ("ItemPicker" and its block, tool and thing kinds), and the
// spawner through which item definitions drop their items as pickers.
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Modules/Inventory/PickItemEffect.h"
#include "Modules/Inventory/VisualItemPicker.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::DudeInventory {

namespace {

using Corvane::Stockroom::ItemPicker;

// Builds a root with the picker, its body and its trigger sphere, and a child for what is seen.
// The spin effect sits on the child, so the root that ItemPicker moves is not turned.
template <class Picker>
Engine::GameObject* BuildPicker(const char* name, Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create(name, parent);
    auto* visual = Engine::GameObject::Create("Visual", &root->transform());
    visual->transform().SetLocalScale(glm::vec3(0.25f));
    // At 90 degrees per second a full turn takes 4 seconds.
    visual->AddComponent<Corvane::Stockroom::PickItemEffect>()->_speed = 90.0f;
    auto* picker = root->AddComponent<Picker>();
    picker->_rigidbody = root->AddComponent<Engine::Rigidbody>();
    picker->_pickupSphere = root->AddComponent<Engine::SphereCollider>();
    picker->_pickupSphere->SetTrigger(true);
    // A starting reach only; Init replaces it with the radius that comes with the drop.
    picker->_pickupSphere->SetRadius(picker->_pickupDistance);
    // Discarded branches are not compiled in a template, so the plain ItemPicker needs no
    // _visualHolder member.
    if constexpr (!std::is_same_v<Picker, ItemPicker>) picker->_visualHolder = &visual->transform();
    if constexpr (std::is_same_v<Picker, ToolItemPicker>) {
        // Tool and food models are item-sized and held at their grip, not unit blocks.
        visual->transform().SetLocalScale(glm::vec3(0.8f));
        picker->_visualOffset = glm::vec3(0.0f, -0.08f, 0.0f);
    }
    return root;
}

// These constants register their templates during static initialisation. An item's
// ItemPickerTemplate has to match one of the registered names, or the spawner below drops nothing
// for it.
const Engine::PrefabRegistration plain("ItemPicker", [](Engine::Transform* p) { return BuildPicker<ItemPicker>("ItemPicker", p); });
const Engine::PrefabRegistration block("BlockItemPicker",
                                       [](Engine::Transform* p) { return BuildPicker<BlockItemPicker>("BlockItemPicker", p); });
const Engine::PrefabRegistration tool("ToolItemPicker",
                                      [](Engine::Transform* p) { return BuildPicker<ToolItemPicker>("ToolItemPicker", p); });
const Engine::PrefabRegistration thing("ThingItemPicker",
                                       [](Engine::Transform* p) { return BuildPicker<ThingItemPicker>("ThingItemPicker", p); });

// Drops become pickers of the item's own template, told their item and reach.
const bool spawnerInstalled = [] {
    Core::Items::ItemData::SetPickerSpawner([](const Core::Items::ItemDrop& drop, float pickupRadius) {
        // A drop without an item, a setup or a known template is passed over without a message, so
        // callers learn nothing from here.
        if (!drop.Item || !drop.Item->Setup || !Engine::Prefabs::Has(drop.Item->Setup->ItemPickerTemplate)) return;
        Engine::GameObject* go = Engine::Prefabs::Instantiate(drop.Item->Setup->ItemPickerTemplate);
        if (!go) return;
        go->transform().SetPosition(drop.Position);
        // Going through the base picker type lets one spawner serve all four templates. Init has
        // to follow instantiation, since a new picker has no item and a quantity of 1.
        if (auto* picker = go->GetComponent<Core::Inventory::BaseItemPicker>())
            picker->Init(drop.Item, drop.Quantity, pickupRadius, false);
    });
    return true;
}();

}  // namespace

}  // namespace Tolvarin::DudeInventory
