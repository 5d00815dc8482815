// One slot of the chest screen: it shows its stack as a draggable icon and takes
// stacks dropped from the inventory or from another chest slot.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Scripts/Core/Common/DragItem.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Game::UI {

class ChestDragItemUI;

class ChestDropSlotUI : public Engine::Component, public Core::Common::IDropSlotUI, public Engine::IDropHandler {
public:
    // Editor-set.
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _quantityLabel = nullptr;
    std::function<ChestDragItemUI*(Engine::RectTransform* parent)> _dragItemTemplate;

    // itemAmount: the chest model's entry for this slot, edited in place; it must
    // outlive the slot (the chest screen rebuilds its slots for every model).
    void Init(Core::ItemAmount* itemAmount, Core::Players::IDudePlayer* player);
    Core::ItemAmount* Entry() const { return _itemAmount; }
    Core::Players::IDudePlayer* Player() const { return _player; }
    ChestDragItemUI* Icon() const { return _icon.Get(); }
    // Makes the icon this slot's and the entry a copy of its stack.
    void Adopt(ChestDragItemUI* icon, const Core::ItemAmount& stack);

    Engine::Transform& Transform() override { return transform(); }
    void ClearSlot() override;
    void OnDrop(Engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    ChestDragItemUI* CreateIcon();

    Core::Players::IDudePlayer* _player = nullptr;
    Core::ItemAmount* _itemAmount = nullptr;
    Engine::Ref<ChestDragItemUI> _icon;
};

}  // namespace Tolvarin::Game::UI
