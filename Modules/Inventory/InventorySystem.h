// The player's inventories behind one face: both are loaded when the player is made,
// counted together, spent from together and saved together. It is also what takes
// the items of the pickers that flew to the player.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Modules/Inventory/InventoryItem.h"
#include "Scripts/Core/Inventory/IItemPickerTarget.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::DudeInventory {
class InventoryStorage;
class MainInventory;
class QuickBarInventory;
}  // namespace Tolvarin::DudeInventory

namespace Tolvarin::Player {

class InventorySystem : public Engine::Component, public Core::Inventory::IItemPickerTarget {
public:
    // Wires both inventories to their owner and storage and loads them; call once,
    // when the player is made. The inventories' scene-object names name their files.
    void Init(Core::Players::IDudePlayer& player, DudeInventory::InventoryStorage* storage,
              DudeInventory::MainInventory* mainInventory, DudeInventory::QuickBarInventory* quickBarInventory);

    DudeInventory::MainInventory* MainInventory() const { return _mainInventory; }
    DudeInventory::QuickBarInventory* QuickBarInventory() const { return _quickBarInventory; }

    bool TryGetSelectedItem(Corvane::Stockroom::InventoryItem& item) const;
    void Save();
    int CalculateItemQuantityInInventories(int itemId) const;
    std::vector<Core::ItemQuantity> FindItemsQuantityById(const std::vector<std::uint16_t>& ids) const;
    // All or nothing: false with nothing removed unless both inventories together hold
    // every entry; the main inventory gives first. Saves in every case.
    bool TrySpendItems(const std::map<std::uint16_t, int>& items);
    // Places what fits in the main inventory and drops the rest as a picker in front of
    // the player, so nothing is lost; true when everything fitted. Does not save.
    bool TryAddItemToMainInventory(const Core::Items::ItemData* item, int quantity);
    // False with nothing changed unless the main inventory has room for every entry; saves when added.
    bool TryAddItemsToMainInventory(const std::vector<Core::ItemAmount>& items);
    bool HasFreeSlots(int number) const;

    // Picking: the inventory the item names first, the other one with the rest.
    int AcceptPickedItems(const Core::Items::ItemData& item, int quantity, Core::Inventory::GameInventoryType target) override;

protected:
    void OnDestroy() override { _stateReport.Reset(); }

private:
    void RehomeUnplacedSavedItems();

    Core::Players::IDudePlayer* _player = nullptr;
    DudeInventory::InventoryStorage* _storage = nullptr;
    DudeInventory::MainInventory* _mainInventory = nullptr;
    DudeInventory::QuickBarInventory* _quickBarInventory = nullptr;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Player
