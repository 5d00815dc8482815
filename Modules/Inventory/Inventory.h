// A fixed row of item stacks on a scene object, found through a registry by kind and
// player id: adding with stacking, moving, removing, using, dropping and equipping
// stacks, saved and loaded through its storage. Misuse is logged as a warning that
// begins "Stockroom : " and answered with false; nothing throws.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Modules/Inventory/CvnInventoryEvent.h"
#include "Modules/Inventory/IInventoryStorage.h"
#include "Scripts/Core/GameEvents/CvnGameEvent.h"

namespace Engine { class Transform; }
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Corvane::Stockroom {

class Inventory : public Engine::Component,
                  public Tools::CvnEventListener<CvnInventoryEvent>,
                  public Tools::CvnEventListener<Tools::CvnGameEvent> {
public:
    // Every live inventory, in the order they were created.
    static const std::vector<Inventory*>& RegisteredInventories();

    // The owner: its player id tags the events and names the files; items are used by it.
    Tolvarin::Core::Players::IDudePlayer* Player = nullptr;
    std::vector<InventoryItem> Content;
    GameInventoryType InventoryType = GameInventoryType::Main;
    bool Persistent = true;
    bool ResetThisInventorySaveOnStart = false;
    bool DrawContentInInspector = false;
    bool IsLoaded = false;

    ~Inventory() override;

    Engine::Transform& TargetTransform() const;
    int NumberOfFilledSlots() const;
    int NumberOfFreeSlots() const { return static_cast<int>(Content.size()) - NumberOfFilledSlots(); }
    // Room for the item counted in items: a full stack per empty slot plus what its stacks still take.
    int NumberOfStackableSlots(int itemId, int maxStackSize) const;
    // How many of the item AddItem would place now.
    int RoomFor(const Tolvarin::Core::Items::ItemData& item) const;
    const std::string& PlayerId() const;

    // Sets the owner and storage and loads at once.
    virtual void Init(IInventoryStorage* storage, Tolvarin::Core::Players::IDudePlayer* player);

    // Places what fits: first on the stacks of the item that are not full (lowest slot
    // first), then in empty slots, a full stack each. rest gets what did not fit; true
    // when everything was placed.
    virtual bool AddItem(const InventoryItem& item, int quantity, int& rest);
    // False when the slot is occupied or outside the row; places at most a full stack.
    bool AddItemAt(const InventoryItem& item, int quantity, int destinationIndex);
    bool MoveItem(int startIndex, int endIndex);
    // Moves the stack onto the target's empty slot, swaps it with an occupied one, or
    // (endIndex < 0) adds it there; false with nothing changed when it does not fit.
    bool MoveItemToInventory(int startIndex, Inventory& target, int endIndex);
    bool RemoveItem(int index, int quantity);
    virtual bool RemoveItemByID(int itemId, int quantity);
    virtual bool DestroyItem(int index);
    void EmptyInventory();
    bool AddItemToArray(const InventoryItem& item, int quantity);
    bool RemoveItemFromArray(int index);
    void ResizeArray(int newSize);
    int GetQuantity(int itemId) const;
    int GetQuantityById(int itemId) const;
    std::vector<int> InventoryContains(int itemId) const;

    void SaveInventory();
    virtual void LoadSavedInventory();
    void ResetSavedInventory();

    virtual bool UseItem(const InventoryItem& item, int index, InventorySlot* slot);
    bool UseItem(int itemId);
    bool EquipItem(const InventoryItem& item, int index, InventorySlot* slot);
    virtual void DropItem(const InventoryItem& item, int index, InventorySlot* slot);
    // The item's picker two units in front of this inventory; false when none could be made.
    bool SpawnTemplate(const std::string& playerID, const InventoryItem& item);
    virtual void DestroyItem(const InventoryItem& item, int index, InventorySlot* slot);
    void UnEquipItem(const InventoryItem& item, int index, InventorySlot* slot);

    void OnCvnEvent(CvnInventoryEvent e) override;
    // Returns how many of the event's items were stored.
    int ProcessPickRequest(const CvnInventoryEvent& e);
    bool ProcessEquipRequest(const InventoryItem& item, int index, InventorySlot* slot) { return EquipItem(item, index, slot); }
    void OnCvnEvent(Tools::CvnGameEvent e) override;

    static Inventory* FindInventory(GameInventoryType type, const std::string& playerId);
    // A saved row of the same length replaces the slots; another length overlays the
    // first slots, and the saved stacks beyond this row are kept for TakeUnplacedSavedItems.
    void SetSavedItems(std::vector<InventoryItem> saved);
    // The stacks of a longer saved row that found no slot here; the caller rehomes them.
    std::vector<InventoryItem> TakeUnplacedSavedItems() { return std::move(_unplacedSavedItems); }

    // The placement rule of AddItem on a bare row of slots; returns how many were placed.
    static int Place(std::vector<InventoryItem>& slots, const InventoryItem& item, int quantity);

protected:
    void Awake() override { RegisterInventory(); }
    void OnEnable() override;
    void OnDisable() override;
    void RaiseContentChanged();
    void RaiseError(InventorySlot* slot, int index);
    bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(Content.size()); }

    IInventoryStorage* _storage = nullptr;

private:
    void RegisterInventory();

    std::vector<InventoryItem> _unplacedSavedItems;
};

}  // namespace Corvane::Stockroom
