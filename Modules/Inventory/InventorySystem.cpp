/*
 * Treats a player's main inventory and quick bar as one stock for counting, spending, picking up
 * and saving. Init has to run first, as it sets the pointers the other methods work through and
 * loads both inventories. Either inventory may be null: counting and saving pass over it, while
 * spending is refused unless both are there. Adding several items or spending checks the whole
 * request before changing anything. Single adds and pickups take what fits and do not save, so
 * their callers decide when to call Save.
 */
#include "Modules/Inventory/InventorySystem.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/StateReport.h"
#include "Modules/Inventory/InventoryStorage.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Player {

using Corvane::Stockroom::CvnInventoryEvent;
using Corvane::Stockroom::CvnInventoryEventType;
using Corvane::Stockroom::Inventory;
using Corvane::Stockroom::InventoryItem;

namespace {

Core::GameEvents::IntGameEvent* InventoryItemChannel() {
    auto* events = Game::GameHub::FindEvents();
    return events ? events->InventoryItemEvent : nullptr;
}

// Empty slots are reported as null instead of being left out, so an array index is the slot index.
// A missing inventory gives an empty array.
nlohmann::json Report(const Inventory* inventory) {
    nlohmann::json slots = nlohmann::json::array();
    if (!inventory) return slots;
    for (const InventoryItem& slot : inventory->Content) {
        if (slot.IsEmpty()) slots.push_back(nullptr);
        else slots.push_back({{"item", slot.Data->InvItemId()}, {"quantity", slot.Quantity}});
    }
    return slots;
}

}  // namespace

void InventorySystem::Init(Core::Players::IDudePlayer& player, DudeInventory::InventoryStorage* storage,
                           DudeInventory::MainInventory* mainInventory, DudeInventory::QuickBarInventory* quickBarInventory) {
    _player = &player;
    _storage = storage;
    _mainInventory = mainInventory;
    _quickBarInventory = quickBarInventory;
    auto* channel = InventoryItemChannel();
    for (DudeInventory::PlayerInventoryBase* inventory :
         {static_cast<DudeInventory::PlayerInventoryBase*>(_mainInventory), static_cast<DudeInventory::PlayerInventoryBase*>(_quickBarInventory)}) {
        if (!inventory) continue;
        // A channel already set on the inventory is kept; the hub's only fills a gap, and may
        // itself be null.
        if (!inventory->_inventoryItemEvent) inventory->_inventoryItemEvent = channel;
        inventory->Init(_storage, _player);
    }
    // Has to follow both Init calls above: the leftovers exist only once the files are loaded, and
    // the inventory receiving them must be ready as well.
    RehomeUnplacedSavedItems();
    // The callback captures this, so the subscription is held in a member and reset in OnDestroy,
    // before the component is gone.
    _stateReport = Engine::StateReport::Add("inventories", [this] {
        return nlohmann::json{{"main", Report(_mainInventory)},
                              {"quickBar", Report(_quickBarInventory)},
                              {"selectedQuickSlot", _quickBarInventory ? _quickBarInventory->SelectedItemIndex() : 0}};
    });
}

void InventorySystem::RehomeUnplacedSavedItems() {
    // A file from a longer row (the older nine-slot quick bar) overlays the first slots;
    // its other stacks go to the other inventory, and are dropped by the player only
    // when neither has room, so a shorter row never loses what was saved.
    const std::pair<Inventory*, Inventory*> moves[] = {{_quickBarInventory, _mainInventory}, {_mainInventory, _quickBarInventory}};
    for (auto [from, to] : moves) {
        if (!from) continue;
        for (const InventoryItem& stack : from->TakeUnplacedSavedItems()) {
            // Starts as the full stack, so with no other inventory all of it goes on to the drop
            // below. If a stack of 30 finds room for 20, AddItem leaves rest at 10 and only those
            // 10 become a picker.
            int rest = stack.Quantity;
            if (to) to->AddItem(stack, stack.Quantity, rest);
            Engine::Log::Info("Inventory: " + stack.Data->InvItemId() + " x " + std::to_string(stack.Quantity) + " from beyond the " +
                              std::to_string(from->Content.size()) + " slots of " + from->gameObject()->name() + " moved to " +
                              (to ? to->gameObject()->name() : std::string("no inventory")));
            if (rest > 0 && !from->SpawnTemplate(_player ? _player->PlayerId() : "", InventoryItem(stack.Data, rest)))
                Engine::Log::Error("Inventory: " + std::to_string(rest) + " x " + stack.Data->InvItemId() +
                                   " from a longer saved row found no room and could not be dropped.");
        }
    }
}

bool InventorySystem::TryGetSelectedItem(InventoryItem& item) const {
    // Cleared before the quick bar is asked, so without a quick bar the caller gets an empty item
    // and not its old one.
    item = {};
    return _quickBarInventory && _quickBarInventory->TryGetSelectedItem(item);
}

void InventorySystem::Save() {
    if (_mainInventory) _mainInventory->SaveInventory();
    if (_quickBarInventory) _quickBarInventory->SaveInventory();
}

int InventorySystem::CalculateItemQuantityInInventories(int itemId) const {
    return (_mainInventory ? _mainInventory->GetQuantity(itemId) : 0) +
           (_quickBarInventory ? _quickBarInventory->GetQuantity(itemId) : 0);
}

// The result has one entry per requested id in the same order, including ids with a count of 0; a
// repeated id is repeated.
std::vector<Core::ItemQuantity> InventorySystem::FindItemsQuantityById(const std::vector<std::uint16_t>& ids) const {
    std::vector<Core::ItemQuantity> found;
    found.reserve(ids.size());
    for (std::uint16_t id : ids) found.emplace_back(id, CalculateItemQuantityInInventories(id));
    return found;
}

bool InventorySystem::TrySpendItems(const std::map<std::uint16_t, int>& items) {
    // Both pointers are required here because the removal loop uses them without checking.
    bool enough = _mainInventory && _quickBarInventory;
    // Every entry is checked before any is removed, which is what makes a refusal harmless. Map
    // keys are unique, so no two entries can count the same stock.
    for (const auto& [id, needed] : items) {
        if (!enough) break;
        enough = CalculateItemQuantityInInventories(id) >= needed;
    }
    if (enough) {
        for (const auto& [id, needed] : items) {
            if (needed < 1) continue;
            // For 10 needed with 6 in the main inventory and 7 in the quick bar, the check passes
            // at 13, 6 come from the main inventory and the remaining 4 from the quick bar.
            int fromMain = std::min(_mainInventory->GetQuantity(id), needed);
            if (fromMain > 0) _mainInventory->RemoveItemByID(id, fromMain);
            if (needed > fromMain) _quickBarInventory->RemoveItemByID(id, needed - fromMain);
        }
    }
    Save();
    return enough;
}

bool InventorySystem::TryAddItemToMainInventory(const Core::Items::ItemData* item, int quantity) {
    if (!_mainInventory || !item) return false;
    InventoryItem stack(item, quantity);
    int rest = 0;
    if (_mainInventory->AddItem(stack, quantity, rest)) return true;
    if (rest > 0 && !_mainInventory->SpawnTemplate(_player ? _player->PlayerId() : "", InventoryItem(item, rest)))
        Engine::Log::Error("Inventory: " + std::to_string(rest) + " x " + item->InvItemId() +
                           " did not fit and could not be dropped.");
    return false;
}

bool InventorySystem::TryAddItemsToMainInventory(const std::vector<Core::ItemAmount>& items) {
    if (!_mainInventory) return false;
    // Tried on a copy first, so a refusal changes nothing.
    auto trial = _mainInventory->Content;
    // All entries are placed into the same trial copy, so room used by one is no longer there for
    // the next. Checking each against the real content would count the same free slot more than
    // once.
    for (const Core::ItemAmount& entry : items) {
        if (entry.IsEmpty()) continue;
        if (Inventory::Place(trial, InventoryItem(entry.Item, entry.Quantity), entry.Quantity) < entry.Quantity) return false;
    }
    // Repeats the entries in the order of the trial, on the real inventory this time. The trial
    // has shown that they fit, so rest is not looked at.
    for (const Core::ItemAmount& entry : items) {
        if (entry.IsEmpty()) continue;
        int rest = 0;
        _mainInventory->AddItem(InventoryItem(entry.Item, entry.Quantity), entry.Quantity, rest);
    }
    Save();
    return true;
}

bool InventorySystem::HasFreeSlots(int number) const { return _mainInventory && _mainInventory->NumberOfFreeSlots() >= number; }

// Returns how many items were taken, and the picker subtracts that from what it holds. Zero, for
// no player or a quantity below 1, leaves the picker as it was.
int InventorySystem::AcceptPickedItems(const Core::Items::ItemData& item, int quantity, Core::Inventory::GameInventoryType target) {
    if (!_player || quantity < 1) return 0;
    const std::string& playerId = _player->PlayerId();
    Inventory* first = Inventory::FindInventory(target, playerId);
    int taken = 0;
    CvnInventoryEvent pick;
    pick.InventoryEventType = CvnInventoryEventType::Pick;
    pick.TargetInventoryType = target;
    pick.EventItem = InventoryItem(&item, quantity);
    pick.PlayerID = playerId;
    if (first) {
        pick.Quantity = quantity;
        taken += first->ProcessPickRequest(pick);
    }
    // What the named inventory could not hold goes to the other one.
    for (Inventory* other : {static_cast<Inventory*>(_quickBarInventory), static_cast<Inventory*>(_mainInventory)}) {
        // Skipping first keeps the inventory that was already asked from being offered the rest
        // again. If nothing was found for the target, both are tried, quick bar before main.
        if (taken >= quantity || !other || other == first) continue;
        int rest = 0;
        other->AddItem(InventoryItem(&item, quantity - taken), quantity - taken, rest);
        // Rest is what is still unplaced of the whole pickup, so this replaces the total instead
        // of adding to it. Of 10 items with 6 taken first, 4 are offered here; if 1 stays over,
        // taken becomes 9.
        taken = quantity - rest;
    }
    return taken;
}

}  // namespace Tolvarin::Player
