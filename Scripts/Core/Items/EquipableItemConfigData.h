// How a held item of each kind is shown: one data asset per item kind. The hand
// asks the config of the held item's kind to make the visual; a held thing has no
// hand visual (its placement preview is the centre part's).
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Rendering/Color.h"
#include "Scripts/Core/Items/DudeItemType.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Worlds { class ItemVisual; }

namespace Tolvarin::Core::Equipment {

class BaseEquipableItemConfigData : public Engine::DataAsset {
public:
    virtual Core::DudeItemType ItemType() const = 0;
    // The visual of the item under parent, or null when the kind shows none.
    virtual Worlds::ItemVisual* CreateVisual(const Items::ItemData& itemData, Engine::Transform& parent) const = 0;

    const glm::vec3& EquipOffset() const { return _equipOffset; }
    const glm::vec3& EquipmentScale() const { return _equipmentScale; }
    void Read(const Engine::AssetReader& r) override;

    glm::vec3 _equipOffset{0.0f};
    glm::vec3 _equipmentScale{1.0f};

protected:
    // The item's visual template under parent, initialised with the item; null when it has none.
    static Worlds::ItemVisual* Instantiate(const Items::ItemData& itemData, Engine::Transform& parent);
};

// A block sits at the offset exactly, at the config's own scale.
class BlockEquipableItemConfigData : public BaseEquipableItemConfigData {
public:
    Core::DudeItemType ItemType() const override { return Core::DudeItemType::Block; }
    Worlds::ItemVisual* CreateVisual(const Items::ItemData& itemData, Engine::Transform& parent) const override;
};

// Tools and food keep their template's position plus the offset, at the item's own EquippedScale.
class ToolEquipableItemConfigData : public BaseEquipableItemConfigData {
public:
    Core::DudeItemType ItemType() const override { return Core::DudeItemType::Tool; }
    Worlds::ItemVisual* CreateVisual(const Items::ItemData& itemData, Engine::Transform& parent) const override;
};

class FoodEquipableItemConfigData : public ToolEquipableItemConfigData {
public:
    Core::DudeItemType ItemType() const override { return Core::DudeItemType::Food; }
};

class ThingEquipableItemConfigData : public BaseEquipableItemConfigData {
public:
    ThingEquipableItemConfigData() { _equipmentScale = glm::vec3(0.2f); }
    Core::DudeItemType ItemType() const override { return Core::DudeItemType::Thing; }
    Worlds::ItemVisual* CreateVisual(const Items::ItemData&, Engine::Transform&) const override { return nullptr; }

    const std::shared_ptr<Engine::Material>& HighlightMaterial() const { return _highlightMaterial; }
    const Engine::Color& SuccessColor() const { return _successColor; }
    const Engine::Color& FailColor() const { return _failColor; }
    void Read(const Engine::AssetReader& r) override;

    std::shared_ptr<Engine::Material> _highlightMaterial;  // made from _highlightShader when read
    Engine::Color _successColor{0.3f, 1.0f, 0.4f, 0.45f};
    Engine::Color _failColor{1.0f, 0.25f, 0.2f, 0.45f};
};

}  // namespace Tolvarin::Core::Equipment
