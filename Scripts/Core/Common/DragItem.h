// The drag-and-drop contract of the item screens (inventory, chests, crafting): what a
// dragged icon and the slot it sits in offer, what a drop zone does with a stack, and
// the look of each zone on the dragged icon.
#pragma once

#include <cstdint>

#include "Engine/Assets/DataAsset.h"
#include "Engine/UI/Sprite.h"

namespace Engine { class Transform; }

namespace Tolvarin::Core::Common {

enum class DragItemStatus : std::int32_t { Move = 0, Drop = 1, Remove = 2, Use = 3 };

// A drop zone's look: the status icon and colour the dragged icon shows over it.
class DragItemStatusData : public Engine::DataAsset {
public:
    DragItemStatus Status = DragItemStatus::Move;
    std::string Icon;  // sprite path under Assets/
    glm::vec4 Color{1.0f};

    // The icon, loaded once.
    Engine::SpritePtr IconSprite() const;
    void Read(const Engine::AssetReader& r) override;

private:
    mutable Engine::SpritePtr _sprite;
    mutable bool _loaded = false;
};

struct DragItemInfoModel {
    std::uint16_t ItemId = 0;
    Engine::SpritePtr ItemIcon;
    std::int32_t Quantity = 0;
};

class IDropSlotUI {
public:
    virtual ~IDropSlotUI() = default;
    virtual Engine::Transform& Transform() = 0;
    virtual void ClearSlot() = 0;
};

class IDragItemUI {
public:
    virtual ~IDragItemUI() = default;
    virtual IDropSlotUI* GetSlot() = 0;
    virtual void SetSlot(IDropSlotUI* slot) = 0;
    virtual bool TryGetItemInfo(DragItemInfoModel& info) = 0;
    virtual void UseInventoryItem() = 0;
    virtual void DropFromInventory() = 0;
    virtual void RemoveFromInventory() = 0;
    // status null: the plain move look.
    virtual void SetInfoIconsState(bool isVisible, const DragItemStatusData* status) = 0;
};

}  // namespace Tolvarin::Core::Common
