// The grid view of one inventory (found by kind and player id): one slot button per
// stack, redrawn where the content changed, with the shared markers of a move in
// progress and gamepad focus between displays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Modules/Inventory/CvnInventoryEvent.h"
#include "Scripts/Core/GameEvents/CvnEventManager.h"

namespace Engine { class RectTransform; }
namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::DudeInventory { class InventoryDropZones; }

namespace Corvane::Stockroom {

class Inventory;
class InventorySlot;

class InventoryDisplay : public Engine::Component, public Tools::CvnEventListener<CvnInventoryEvent> {
public:
    // The source of the move in progress: none and -1 when idle.
    static inline InventoryDisplay* CurrentlyBeingMovedFromInventoryDisplay = nullptr;
    static inline int CurrentlyBeingMovedItemIndex = -1;
    static void ClearMoveMarkers();

    // Editor-set.
    Engine::RectTransform* InventoryGrid = nullptr;
    Tolvarin::DudeInventory::InventoryDropZones* DropZones = nullptr;
    GameInventoryType TargetInventoryType = GameInventoryType::Main;
    std::string PlayerID = "Player1";
    bool DrawEmptySlots = true;
    bool AllowMovingObjectsToThisInventory = true;
    bool EnableNavigation = true;
    bool GetFocusOnStart = false;
    // Builds one slot under the grid.
    std::function<InventorySlot*(Engine::RectTransform* grid)> SlotTemplate;
    InventoryDisplay* PreviousInventory = nullptr;
    InventoryDisplay* NextInventory = nullptr;
    InventoryDisplay* TargetChoiceInventory = nullptr;
    InventoryDisplay* ReturnInventory = nullptr;

    std::vector<InventorySlot*> SlotContainer;
    bool IsOpen = false;
    bool InEquipSelection = false;

    ~InventoryDisplay() override;

    // Resolved on first use and cached; null while no inventory matches.
    Inventory* TargetInventory();
    InventorySlot* SlotAt(int index) const;
    InventorySlot* CurrentlySelectedSlot() const { return _selected.Get(); }

    void RedrawInventoryDisplay();
    // Redraws the slots whose item or quantity differ from the last drawing.
    void UpdateChangedSlots();
    void Focus();
    void GoToInventory(bool next);
    void ReturnInventoryFocus();
    void OnItemEquipRequest(InventorySlot* slot);
    void ViewDropZones(const Tolvarin::Core::Items::ItemData* item);
    void HideDropZones();

    void OnCvnEvent(CvnInventoryEvent e) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnInventoryLoaded();
    virtual void SetCurrentlySelectedSlot(InventorySlot* slot);
    // A slot was drawn afresh (its stack changed) — for displays that care.
    virtual void OnSlotRedrawn(int /*index*/, const InventoryItem& /*before*/, const InventoryItem& /*now*/) {}

private:
    void RedrawSlot(int index);
    struct Drawn {
        const void* data = nullptr;
        int quantity = 0;
    };
    Engine::Ref<Engine::Component> _targetLife;
    Inventory* _targetInventory = nullptr;
    std::vector<InventoryItem> _drawn;
    bool _drawnOnce = false;
    Engine::Ref<InventorySlot> _selected;
};

}  // namespace Corvane::Stockroom
