/*
 * Creates the visual of a held item from the item's template and places it according to the config
 * of its kind. Each CreateVisual first calls the shared Instantiate, then sets scale and position,
 * and passes on null when there is nothing to show. The thing config makes no visual here; it
 * loads the colours and material of its highlight.
 */
#include "Scripts/Core/Items/EquipableItemConfigData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Tolvarin::Core::Equipment {

ENGINE_REGISTER_ASSET(BlockEquipableItemConfigData);
ENGINE_REGISTER_ASSET(ToolEquipableItemConfigData);
ENGINE_REGISTER_ASSET(FoodEquipableItemConfigData);
ENGINE_REGISTER_ASSET(ThingEquipableItemConfigData);

void BaseEquipableItemConfigData::Read(const Engine::AssetReader& r) {
    r.Optional("_equipOffset", _equipOffset);
    r.Optional("_equipmentScale", _equipmentScale);
}

// Gives null if the item names no template, the template is unknown, or the created object has no
// ItemVisual.
Worlds::ItemVisual* BaseEquipableItemConfigData::Instantiate(const Items::ItemData& itemData, Engine::Transform& parent) {
    if (itemData.VisualTemplate.empty() || !Engine::Prefabs::Has(itemData.VisualTemplate)) return nullptr;
    Engine::GameObject* go = Engine::Prefabs::Instantiate(itemData.VisualTemplate, &parent);
    auto* visual = go ? go->GetComponent<Worlds::ItemVisual>() : nullptr;
    if (!visual) {
        // Without an ItemVisual the object is no use to the caller, and returning null alone would
        // leave it behind under the parent.
        if (go) Engine::DestroyImmediate(go);
        return nullptr;
    }
    visual->Init(itemData);
    return visual;
}

Worlds::ItemVisual* BlockEquipableItemConfigData::CreateVisual(const Items::ItemData& itemData, Engine::Transform& parent) const {
    Worlds::ItemVisual* visual = Instantiate(itemData, parent);
    if (!visual) return nullptr;
    visual->transform().SetLocalScale(_equipmentScale);
    visual->transform().SetLocalPosition(_equipOffset);
    return visual;
}

// Food inherits this method, so it is placed in the same way.
Worlds::ItemVisual* ToolEquipableItemConfigData::CreateVisual(const Items::ItemData& itemData, Engine::Transform& parent) const {
    Worlds::ItemVisual* visual = Instantiate(itemData, parent);
    if (!visual) return nullptr;
    visual->transform().SetLocalScale(itemData.EquippedScale);
    // Adds to the template's own position: a template at (0.1, 0, 0) with an offset of (0, 0.2, 0)
    // ends at (0.1, 0.2, 0), where a block would end at (0, 0.2, 0).
    visual->transform().SetLocalPosition(visual->transform().localPosition() + _equipOffset);
    return visual;
}

void ThingEquipableItemConfigData::Read(const Engine::AssetReader& r) {
    BaseEquipableItemConfigData::Read(r);
    std::string shader = "UnlitTransparent";
    r.Optional("_highlightShader", shader);
    // The colours are read as vectors that start from the current values, so a colour the asset
    // leaves out keeps its default.
    glm::vec4 success = _successColor.ToVec4(), fail = _failColor.ToVec4();
    r.Optional("_successColor", success);
    r.Optional("_failColor", fail);
    _successColor = Engine::Color::FromVec4(success);
    _failColor = Engine::Color::FromVec4(fail);
    _highlightMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find(shader), "ThingPreview");
}

}  // namespace Tolvarin::Core::Equipment
