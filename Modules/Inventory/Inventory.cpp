/*
 * Turns broadcast requests into changes to a row of slots and broadcasts the outcome. Requests
 * enter through OnCvnEvent, which filters them by kind and player id; the use, drop, equip and
 * pick methods then work through AddItem, RemoveItem and DestroyItem, which write Content and
 * raise ContentChanged. Equipping and unequipping reach a second inventory through the registry,
 * so that one must have run Awake and have a Player. Init comes before saving or loading, because
 * both need the storage and use the player id as part of the key.
 */
#include "Modules/Inventory/Inventory.h"

#include <algorithm>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Corvane::Stockroom {

namespace {

// A function-local static is built on first use, so registration does not depend on the order in
// which globals are initialized.
std::vector<Inventory*>& Registry() {
    static std::vector<Inventory*> inventories;
    return inventories;
}

// PlayerId returns a reference, so the empty id needs a string that outlives the call.
const std::string& NoPlayer() {
    static const std::string none;
    return none;
}

// An item without a setup behaves as the setup's defaults say.
const InventoryItemSetupData& SetupOf(const InventoryItem& item) {
    static const InventoryItemSetupData defaults;
    return item.Data && item.Data->Setup ? *item.Data->Setup : defaults;
}

int MaxStackOf(const InventoryItem& item) { return item.Data ? item.Data->MaximumStack() : 1; }

}  // namespace

const std::vector<Inventory*>& Inventory::RegisteredInventories() { return Registry(); }

void Inventory::RegisterInventory() { Registry().push_back(this); }

// NOTE: a destroyed inventory leaves the registry at once, so no lookup ever returns it.
Inventory::~Inventory() { std::erase(Registry(), this); }

void Inventory::OnEnable() {
    Tools::CvnEventStartListening<CvnInventoryEvent>(this);
    Tools::CvnEventStartListening<Tools::CvnGameEvent>(this);
}

void Inventory::OnDisable() {
    Tools::CvnEventStopListening<CvnInventoryEvent>(this);
    Tools::CvnEventStopListening<Tools::CvnGameEvent>(this);
}

Engine::Transform& Inventory::TargetTransform() const { return transform(); }

// Without an owner the id is empty. CvnInventoryEvent::Trigger never sends an empty id, so an
// ownerless inventory matches no request sent that way.
const std::string& Inventory::PlayerId() const { return Player ? Player->PlayerId() : NoPlayer(); }

int Inventory::NumberOfFilledSlots() const {
    return static_cast<int>(std::count_if(Content.begin(), Content.end(), [](const InventoryItem& i) { return !i.IsEmpty(); }));
}

// With a stack size of 10, a row of one empty slot, 7 of the item and a stack of something else
// gives 10 + 3 + 0 = 13. A stack already above the limit counts as 0, not as negative room.
int Inventory::NumberOfStackableSlots(int itemId, int maxStackSize) const {
    int room = 0;
    for (const InventoryItem& slot : Content) {
        if (slot.IsEmpty()) room += maxStackSize;
        else if (slot.ItemId() == itemId) room += std::max(0, maxStackSize - slot.Quantity);
    }
    return room;
}

// Follows the same two cases as Place, so the moving and equipping code can ask first and then add
// without a partial result. Change both together.
int Inventory::RoomFor(const Tolvarin::Core::Items::ItemData& item) const {
    int max = item.MaximumStack();
    int room = 0;
    for (const InventoryItem& slot : Content) {
        if (slot.IsEmpty()) room += max;
        else if (max > 1 && slot.ItemId() == item.Id) room += std::max(0, max - slot.Quantity);
    }
    return room;
}

void Inventory::Init(IInventoryStorage* storage, Tolvarin::Core::Players::IDudePlayer* player) {
    // The owner is set before loading because LoadSavedInventory uses its id in the storage key.
    Player = player;
    _storage = storage;
    if (_storage) LoadSavedInventory();
    else Engine::Log::Error("Save/Load Manager not found. Please implement it and add as a component of Inventory gameObject!");
}

// The event carries no slot or item, only the kind and player id, so a listener has to read
// Content again to see what changed.
void Inventory::RaiseContentChanged() {
    CvnInventoryEvent::Trigger(CvnInventoryEventType::ContentChanged, nullptr, InventoryType, {}, 0, 0, PlayerId());
}

void Inventory::RaiseError(InventorySlot* slot, int index) {
    CvnInventoryEvent::Trigger(CvnInventoryEventType::Error, slot, InventoryType, {}, 0, index, PlayerId());
}

// ------------------------------------------------------------------ adding

int Inventory::Place(std::vector<InventoryItem>& slots, const InventoryItem& item, int quantity) {
    if (item.IsEmpty() || quantity < 1) return 0;
    const int max = item.Data->MaximumStack();
    int remaining = quantity;
    // Topping up comes first so that a new slot is opened only when the held stacks are full. With
    // a maximum of 10 and slots of 8, empty, empty, placing 15 adds 2 to the first, then 10 and 3
    // to the others. Items with a maximum of 1 skip this pass, since a held one has no room.
    if (max > 1) {
        for (InventoryItem& slot : slots) {
            if (remaining == 0) break;
            if (slot.IsEmpty() || slot.ItemId() != item.ItemId() || slot.Quantity >= max) continue;
            int take = std::min(max - slot.Quantity, remaining);
            slot.Quantity += take;
            remaining -= take;
        }
    }
    for (InventoryItem& slot : slots) {
        if (remaining == 0) break;
        if (!slot.IsEmpty()) continue;
        int take = std::min(max, remaining);
        slot = InventoryItem(item.Data, take);
        remaining -= take;
    }
    return quantity - remaining;
}

// A false result does not mean that nothing changed: with room for 9, adding 12 places 9, sets
// rest to 3 and returns false. Callers that need all or nothing check RoomFor first or restore the
// row themselves.
bool Inventory::AddItem(const InventoryItem& item, int quantity, int& rest) {
    rest = 0;
    if (item.IsEmpty()) {
        Engine::Log::Warning(gameObject()->name() + " : The item you want to add to the inventory is null");
        rest = std::max(quantity, 0);
        return false;
    }
    // Adding nothing counts as success and still raises ContentChanged, so displays refresh.
    if (quantity < 1) {
        RaiseContentChanged();
        return true;
    }
    int placed = Place(Content, item, quantity);
    rest = quantity - placed;
    if (placed > 0) RaiseContentChanged();
    return rest == 0;
}

// The quantity is cut to one full stack and the surplus is not reported: 12 of an item that stacks
// to 10 stores 10 and returns true. Callers that need the stored count work out the same minimum
// themselves.
bool Inventory::AddItemAt(const InventoryItem& item, int quantity, int destinationIndex) {
    if (item.IsEmpty() || quantity < 1 || !ValidIndex(destinationIndex) || !Content[destinationIndex].IsEmpty()) return false;
    Content[destinationIndex] = InventoryItem(item.Data, std::min(quantity, MaxStackOf(item)));
    RaiseContentChanged();
    return true;
}

// Writes straight into the first empty slot: no stacking, no limit on the quantity and no
// ContentChanged.
bool Inventory::AddItemToArray(const InventoryItem& item, int quantity) {
    auto it = std::find_if(Content.begin(), Content.end(), [](const InventoryItem& i) { return i.IsEmpty(); });
    if (it == Content.end()) return false;
    *it = InventoryItem(item.Data, quantity);
    return true;
}

// ------------------------------------------------------------------ moving

bool Inventory::MoveItem(int startIndex, int endIndex) {
    if (!ValidIndex(startIndex) || Content[startIndex].IsEmpty()) {
        Engine::Log::Warning("Stockroom : you're trying to move an empty slot.");
        return false;
    }
    // Moving a slot onto itself is refused here, so the code below can treat start and end as two
    // distinct slots.
    if (!ValidIndex(endIndex) || startIndex == endIndex) return false;
    InventoryItem& start = Content[startIndex];
    InventoryItem& end = Content[endIndex];
    if (end.IsEmpty()) {
        end = start.Copy();
        start = {};
        RaiseContentChanged();
        return true;
    }
    // Both stacks must allow swapping. Two stacks of the same item are not merged; 3 and 4 simply
    // trade places.
    if (SetupOf(start).CanSwapObject && SetupOf(end).CanSwapObject) {
        std::swap(start, end);
        RaiseContentChanged();
        return true;
    }
    return false;
}

bool Inventory::MoveItemToInventory(int startIndex, Inventory& target, int endIndex) {
    if (!ValidIndex(startIndex) || Content[startIndex].IsEmpty()) {
        Engine::Log::Warning("Stockroom : you're trying to move an empty slot.");
        return false;
    }
    // Within one inventory a negative end index has no meaning, because the stack is already
    // stored here, so it is refused before MoveItem.
    if (&target == this) return endIndex >= 0 && MoveItem(startIndex, endIndex);
    // A copy, because the steps below clear or overwrite the source slot and still need the
    // stack's data and quantity.
    const InventoryItem moving = Content[startIndex];
    if (endIndex < 0) {
        // Nothing leaves this slot unless the target takes the whole stack.
        if (target.RoomFor(*moving.Data) < moving.Quantity) return false;
        int rest = 0;
        target.AddItem(moving, moving.Quantity, rest);
        // AddItem is virtual, so the removal counts what really landed instead of assuming that
        // rest is 0.
        RemoveItem(startIndex, moving.Quantity - rest);
        return true;
    }
    if (!target.ValidIndex(endIndex)) return false;
    InventoryItem& destination = target.Content[endIndex];
    if (destination.IsEmpty()) {
        // A stack above the target's stack size leaves only a full stack; the rest stays here.
        int moved = std::min(moving.Quantity, MaxStackOf(moving));
        target.AddItemAt(moving, moved, endIndex);
        RemoveItem(startIndex, moved);
        return true;
    }
    // A swap happens whole or not at all: each stack must fit the other's slot.
    const InventoryItem swap = destination;
    if (moving.Quantity > MaxStackOf(moving) || swap.Quantity > MaxStackOf(swap)) return false;
    destination = moving;
    Content[startIndex] = swap;
    // Both rows are written before either event goes out, so a listener never sees one stack in
    // two places or in none.
    target.RaiseContentChanged();
    RaiseContentChanged();
    return true;
}

// ------------------------------------------------------------------ removing

bool Inventory::RemoveItem(int index, int quantity) {
    if (!ValidIndex(index)) return false;
    InventoryItem& slot = Content[index];
    if (slot.IsEmpty()) {
        Engine::Log::Warning("Stockroom : you're trying to remove from an empty slot.");
        return false;
    }
    // A negative quantity counts as 0, so removal can't make a stack grow. Asking for more than is
    // held empties the slot: 5 - 8 = -3 is below 1, and the surplus 3 is ignored.
    slot.Quantity -= std::max(quantity, 0);
    if (slot.Quantity < 1) slot = {};
    RaiseContentChanged();
    return true;
}

bool Inventory::RemoveItemByID(int itemId, int quantity) {
    if (quantity < 1) {
        Engine::Log::Warning("Stockroom : you're trying to remove an incorrect quantity (" + std::to_string(quantity) +
                             ") from your inventory.");
        return false;
    }
    if (itemId < 0) {
        Engine::Log::Warning("Stockroom : you're trying to remove an item but itemID hasn't been specified.");
        return false;
    }
    int remaining = quantity;
    // The index list is a snapshot, so slots may be cleared while looping. Removing 7 from stacks
    // of 5 and 4 clears the first, leaves 2 to take, and reduces the second to 2. If the stacks
    // run out, what was removed stays removed and the result is false. Each stack touched raises
    // its own ContentChanged.
    for (int index : InventoryContains(itemId)) {
        // Read before RemoveItem, which may clear the slot and with it the count needed for the
        // subtraction.
        int held = Content[index].Quantity;
        RemoveItem(index, remaining);
        remaining -= held;
        if (remaining <= 0) return true;
    }
    return false;
}

// An index outside the row changes nothing, yet the event is still raised and the result is still
// true, so the return value does not prove that a stack was there.
bool Inventory::DestroyItem(int index) {
    if (ValidIndex(index)) Content[index] = {};
    RaiseContentChanged();
    return true;
}

void Inventory::EmptyInventory() {
    // The row keeps its length; only the stacks are replaced with empty ones.
    Content.assign(Content.size(), InventoryItem{});
    RaiseContentChanged();
}

// Clears the slot without raising ContentChanged; the result tells only whether the index was
// inside the row, not whether it held anything.
bool Inventory::RemoveItemFromArray(int index) {
    bool inside = index >= 0 && index < static_cast<int>(Content.size());
    if (inside) Content[index] = {};
    return inside;
}

// Shrinking discards the stacks past the new end, growing appends empty slots, and a negative size
// acts as 0. No event is raised.
void Inventory::ResizeArray(int newSize) { Content.resize(static_cast<std::size_t>(std::max(newSize, 0))); }

int Inventory::GetQuantity(int itemId) const {
    int total = 0;
    for (const InventoryItem& slot : Content)
        if (!slot.IsEmpty() && slot.ItemId() == itemId) total += slot.Quantity;
    return total;
}

int Inventory::GetQuantityById(int itemId) const { return GetQuantity(itemId); }

// Indexes come in ascending order, so removing and using by id start with the lowest slot.
std::vector<int> Inventory::InventoryContains(int itemId) const {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(Content.size()); ++i)
        if (!Content[i].IsEmpty() && Content[i].ItemId() == itemId) found.push_back(i);
    return found;
}

// ------------------------------------------------------------------ saving

void Inventory::SaveInventory() {
    // The key is the player id plus the game object's name, so inventories of one player need
    // distinct object names to keep separate saves.
    if (_storage) _storage->SaveInventory(PlayerId(), gameObject()->name(), InventoryContent(Content));
}

void Inventory::LoadSavedInventory() {
    std::optional<InventoryContent> content;
    if (_storage && _storage->TryLoadInventory(PlayerId(), gameObject()->name(), content) && content)
        SetSavedItems(std::move(content->Content));
    // Set even when nothing was read: it says that loading was attempted, not that saved stacks
    // were found. Content then keeps what it had.
    IsLoaded = true;
}

void Inventory::ResetSavedInventory() {
    if (_storage) _storage->ResetSavedInventory(PlayerId(), gameObject()->name());
}

void Inventory::SetSavedItems(std::vector<InventoryItem> saved) {
    if (saved.size() == Content.size()) {
        Content = std::move(saved);
        return;
    }
    // With 10 slots and 12 saved, the first 10 are overlaid and stacks 10 and 11 are set aside if
    // not empty. With only 6 saved, slots 6 to 9 keep their present stacks.
    const std::size_t kept = std::min(saved.size(), Content.size());
    std::copy_n(saved.begin(), kept, Content.begin());
    for (std::size_t i = kept; i < saved.size(); ++i) {
        if (!saved[i].IsEmpty()) _unplacedSavedItems.push_back(std::move(saved[i]));
    }
}

// ------------------------------------------------------------------ use, drop, equip

bool Inventory::UseItem(const InventoryItem& item, int index, InventorySlot* slot) {
    if (item.IsEmpty()) {
        RaiseError(slot, index);
        return false;
    }
    const InventoryItemSetupData& setup = SetupOf(item);
    if (!setup.IsUsable()) return false;
    // A refused use still counts as handled: nothing is consumed.
    if (!item.TryUse(Player)) return true;
    // Sent before consuming, because item may refer to the slot itself, as it does when called by
    // item id, and RemoveItem can empty that slot.
    CvnInventoryEvent::Trigger(CvnInventoryEventType::ItemUsed, slot, InventoryType, item.Copy(), 0, index, PlayerId());
    if (setup.Consumable) RemoveItem(index, setup.ConsumeQuantity);
    return true;
}

bool Inventory::UseItem(int itemId) {
    auto slots = InventoryContains(itemId);
    if (slots.empty()) return false;
    return UseItem(Content[slots.front()], slots.front(), nullptr);
}

bool Inventory::SpawnTemplate(const std::string& /*playerID*/, const InventoryItem& item) {
    const std::string& name = SetupOf(item).ItemPickerTemplate;
    // The template is checked before anything is created, so a failure here leaves no object in
    // the scene.
    if (name.empty() || !Engine::Prefabs::Has(name)) return false;
    Engine::GameObject* picker = Engine::Prefabs::Instantiate(name);
    if (!picker) return false;
    const Engine::Transform& here = TargetTransform();
    picker->transform().SetPosition(here.position() + 2.0f * here.forward());
    if (auto* p = picker->GetComponent<Tolvarin::Core::Inventory::BaseItemPicker>()) p->Init(item.Data, item.Quantity);
    return true;
}

void Inventory::DropItem(const InventoryItem& item, int index, InventorySlot* slot) {
    if (item.IsEmpty()) {
        RaiseError(slot, index);
        return;
    }
    // When this is the item's equipment inventory, it must first agree to be unequipped; a refusal
    // leaves the stack in place without an error event.
    if (InventoryType == SetupOf(item).TargetEquipmentInventoryType && !item.UnEquip(PlayerId())) return;
    // NOTE: the stack stays when no picker can be made for it, so a drop never destroys items.
    if (!SpawnTemplate(PlayerId(), item)) {
        Engine::Log::Warning("Stockroom : " + item.Data->InvItemId() + " has no picker to drop it as.");
        RaiseError(slot, index);
        return;
    }
    DestroyItem(index);
}

void Inventory::DestroyItem(const InventoryItem& item, int index, InventorySlot* slot) {
    if (item.IsEmpty()) {
        RaiseError(slot, index);
        return;
    }
    DestroyItem(index);
}

// Pass item as a copy, not as a reference into Content: the source slot may be cleared below while
// the closing event still reads item. Outside a Main inventory the call does nothing and returns
// true.
bool Inventory::EquipItem(const InventoryItem& item, int index, InventorySlot* slot) {
    if (InventoryType != GameInventoryType::Main) return true;
    if (item.IsEmpty()) {
        RaiseError(slot, index);
        return false;
    }
    const InventoryItemSetupData& setup = SetupOf(item);
    if (!setup.IsEquippable()) return false;
    Inventory* equipment = item.TargetEquipmentInventory(PlayerId());
    if (!equipment || equipment == this) {
        Engine::Log::Warning("Stockroom Warning : " + item.Data->InvItemId() + "'s target equipment inventory couldn't be found.");
        return false;
    }
    if (!item.Equip(PlayerId())) return false;

    InventoryItem swap;
    // Only the first equipment stack can make way, and only when no slot is free. For a one-slot
    // row holding a different item, the room is 0, less than a quantity of 1, so that stack
    // becomes the swap if its setup and the new item's allow it. If a free slot exists but is too
    // small for the stack, equipping fails.
    if (equipment->RoomFor(*item.Data) < item.Quantity) {
        const InventoryItem first = equipment->Content.empty() ? InventoryItem{} : equipment->Content.front();
        bool swappable = equipment->NumberOfFreeSlots() == 0 && !first.IsEmpty() && SetupOf(first).CanMoveObject &&
                         SetupOf(first).CanSwapObject && setup.CanSwapObject;
        if (!swappable) return false;
        swap = first;
    }
    // Either every step lands or both inventories go back to how they were.
    const auto before = Content;
    const auto equipmentBefore = equipment->Content;
    // The steps below have already raised events for half-finished states, so restoring the rows
    // also raises ContentChanged on both to bring displays back in line.
    auto rollBack = [&] {
        Content = before;
        equipment->Content = equipmentBefore;
        equipment->RaiseContentChanged();
        RaiseContentChanged();
        return false;
    };
    // The old stack leaves first, to free the slot that AddItem needs.
    if (!swap.IsEmpty()) equipment->RemoveItem(0, swap.Quantity);
    int rest = 0;
    if (!equipment->AddItem(item.Copy(), item.Quantity, rest)) return rollBack();
    // An index of -1 means that the item comes from a pickup and has no source slot to clear.
    // Clearing the source before returning the swapped stack also lets that stack use the freed
    // slot.
    if (setup.MoveWhenEquipped && ValidIndex(index)) RemoveItem(index, item.Quantity);
    if (!swap.IsEmpty()) {
        const InventoryItemSetupData& swapSetup = SetupOf(swap);
        bool back = swapSetup.ForceSlotIndex ? AddItemAt(swap, swap.Quantity, swapSetup.TargetIndex)
                                             : AddItem(swap, swap.Quantity, rest);
        if (!back) return rollBack();
    }
    CvnInventoryEvent::Trigger(CvnInventoryEventType::ItemEquipped, slot, InventoryType, item, 0, index, PlayerId());
    return true;
}

void Inventory::UnEquipItem(const InventoryItem& item, int index, InventorySlot* slot) {
    if (item.IsEmpty() || InventoryType != GameInventoryType::Equipment) {
        RaiseError(slot, index);
        return;
    }
    if (!item.UnEquip(PlayerId())) return;
    // Sent before the stack moves, so listeners learn of the unequip even if no target inventory
    // is found and the stack stays here.
    CvnInventoryEvent::Trigger(CvnInventoryEventType::ItemUnEquipped, slot, InventoryType, item, item.Quantity, index, PlayerId());
    Inventory* target = item.TargetInventory(PlayerId());
    if (!target || target == this) return;
    int rest = 0;
    // If everything fits, the slot is cleared. If 3 of 5 fit, rest is 2: the slot is cut to 2 and
    // a Drop for 2 is broadcast.
    if (target->AddItem(item, item.Quantity, rest)) {
        DestroyItem(index);
        return;
    }
    // What did not fit is dropped here, so it is never lost.
    if (ValidIndex(index) && rest < item.Quantity) {
        Content[index].Quantity = rest;
        RaiseContentChanged();
    }
    InventoryItem left(item.Data, rest);
    // The event comes back to this inventory's own OnCvnEvent while it is listening, and DropItem
    // then makes the picker and clears the slot. If no picker can be made, the remainder stays in
    // the slot.
    CvnInventoryEvent::Trigger(CvnInventoryEventType::Drop, slot, InventoryType, left, rest, index, PlayerId());
}

// ------------------------------------------------------------------ events

void Inventory::OnCvnEvent(CvnInventoryEvent e) {
    // The inventory also receives its own outcome events, such as ContentChanged and ItemUsed;
    // they fall through to default, so reporting a change does not start another one.
    if (e.TargetInventoryType != InventoryType || e.PlayerID != PlayerId()) return;
    switch (e.InventoryEventType) {
        case CvnInventoryEventType::Pick: ProcessPickRequest(e); break;
        case CvnInventoryEventType::UseRequest: UseItem(e.EventItem, e.Index, e.Slot); break;
        case CvnInventoryEventType::EquipRequest: ProcessEquipRequest(e.EventItem, e.Index, e.Slot); break;
        case CvnInventoryEventType::UnEquipRequest: UnEquipItem(e.EventItem, e.Index, e.Slot); break;
        case CvnInventoryEventType::Drop: DropItem(e.EventItem, e.Index, e.Slot); break;
        case CvnInventoryEventType::Destroy: DestroyItem(e.EventItem, e.Index, e.Slot); break;
        default: break;
    }
}

int Inventory::ProcessPickRequest(const CvnInventoryEvent& e) {
    if (e.EventItem.IsEmpty() || e.Quantity < 1) return 0;
    // Rebuilt with the event's quantity, since the stack inside the event may carry a different
    // count.
    const InventoryItem picked(e.EventItem.Data, e.Quantity);
    const InventoryItemSetupData& setup = SetupOf(picked);
    // A free slot is required before trying to equip, as equipping may send a swapped-out stack
    // back here. If equipping fails, the pickup is stored like any other.
    if (setup.EquipOnPickup && picked.TargetEquipmentInventory(PlayerId()) && NumberOfFreeSlots() > 0 &&
        EquipItem(picked, -1, nullptr))
        return e.Quantity;
    // Repeats the cap of AddItemAt to report the true count: 12 picked with a maximum of 10
    // returns 10.
    if (setup.ForceSlotIndex) return AddItemAt(picked, e.Quantity, setup.TargetIndex) ? std::min(e.Quantity, MaxStackOf(picked)) : 0;
    int rest = 0;
    AddItem(picked, e.Quantity, rest);
    return e.Quantity - rest;
}

void Inventory::OnCvnEvent(Tools::CvnGameEvent e) {
    if (!Persistent) return;
    if (e.EventName == "Save") {
        SaveInventory();
    } else if (e.EventName == "Load") {
        // The reset must precede the load, or the old content would be read back first.
        if (ResetThisInventorySaveOnStart) ResetSavedInventory();
        LoadSavedInventory();
    }
}

// Returns the earliest registered match. Inventories without a Player are skipped, and null means
// none matched, so callers must test the result.
Inventory* Inventory::FindInventory(GameInventoryType type, const std::string& playerId) {
    for (Inventory* inventory : Registry()) {
        if (inventory->InventoryType == type && inventory->Player && inventory->Player->PlayerId() == playerId)
            return inventory;
    }
    return nullptr;
}

}  // namespace Corvane::Stockroom
