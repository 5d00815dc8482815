// An ingredient slot of the crafting screen: a stack dragged from the inventory
// onto it is noted by id (the stack stays where it is) to narrow the recipe list;
// its clear button empties it.
#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Scripts/Core/Common/DragItem.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Tolvarin::Game::UI::Crafting {

class WorkbenchDropSlopUI : public Engine::Component, public Core::Common::IDropSlotUI, public Engine::IDropHandler {
public:
    Engine::Event<> OnSlotChangedEvent;
    Engine::Image* _iconImage = nullptr;
    Engine::Button* _clearButton = nullptr;

    const std::optional<Core::Common::DragItemInfoModel>& ItemInfo() const { return _itemInfo; }

    // Takes the dropped stack's id and icon and raises the change.
    void OnDrop(Engine::PointerEventData& e) override;
    bool TakeItem(const Core::Common::DragItemInfoModel& info);
    // Shows an icon without touching the noted item.
    void FillInSlot(const Engine::SpritePtr& icon);
    // Shows the noted item's own icon again (none when empty).
    void ShowOwnItem();
    // Forgets the item and hides the icon, without raising the change.
    void ClearSlot() override;
    Engine::Transform& Transform() override { return transform(); }

protected:
    void Start() override;

private:
    void ShowIcon(const Engine::SpritePtr& icon);
    std::optional<Core::Common::DragItemInfoModel> _itemInfo;
};

}  // namespace Tolvarin::Game::UI::Crafting
