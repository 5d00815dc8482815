// One slot button of an inventory grid: it asks its display's inventory to select,
// use, drop, remove, move and equip the stack in its place (through the inventory
// broadcast), and tells the slot view when a stack is drawn into it or cleared.
// The frame shows the slot's state: normal, hovered, pressed, moved.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Sprite.h"
#include "Modules/Inventory/CvnInventoryEvent.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Corvane::Stockroom {

class InventoryDisplay;

class InventorySlot : public Engine::Button {
public:
    static constexpr float DisabledAlpha = 0.5f;
    static constexpr float EnabledAlpha = 1.0f;

    Engine::Event<const InventoryItem&> OnItemSetEvent;
    Engine::Event<> OnItemClearEvent;

    InventoryDisplay* ParentInventoryDisplay = nullptr;
    int Index = 0;
    bool SlotEnabled = true;
    Engine::Image* TargetImage = nullptr;
    Engine::CanvasGroup* TargetCanvasGroup = nullptr;
    Engine::RectTransform* TargetRectTransform = nullptr;
    // The frames by state; the moved one marks the source of a click-move.
    Engine::SpritePtr NormalSprite, HoverSprite, PressedSprite, MovedSprite;

    // The stack in this slot of the display's inventory (empty when none).
    InventoryItem Item() const;

    void SelectSlot();
    void SlotClicked();
    void Use();
    void Drop();
    void Remove();
    void Move();
    void Equip();
    void UnEquip();
    void DisableSlot();
    void EnableSlot();
    bool IsEquipped() const;
    bool Equippable() const;
    bool Usable() const;
    bool Movable() const;
    bool Droppable() const;
    bool Unequippable() const;
    void DrawIcon(const InventoryItem& item, int index);
    void SetMoved(bool moved) { _moved = moved; }

    void OnSelect(Engine::BaseEventData& e) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Raise(CvnInventoryEventType type, const InventoryItem& item) const;
    bool _moved = false;
    Engine::Subscription _click;
};

}  // namespace Corvane::Stockroom
