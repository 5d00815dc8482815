/*
 * Moves one chest stack to the player's main inventory, limited by its free room.
 */
#include "Scripts/Game/UI/Chests/ChestTransfer.h"

#include <algorithm>

#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Game::UI {

int MoveStackToInventory(Core::ItemAmount& stack, Core::Players::IDudePlayer* player) {
    if (!player || stack.IsEmpty()) return 0;
    Player::InventorySystem* inventories = nullptr;
    if (!player->TryFindDudeComponent(inventories) || !inventories->MainInventory()) return 0;
    // With room for 20 and a stack of 32, 20 move and 12 stay.
    const int moved = std::min(inventories->MainInventory()->RoomFor(*stack.Item), stack.Quantity);
    // The player's interface takes a mutable item; definitions are shared and never changed.
    if (moved <= 0 || !player->TryAddItemToMainInventory(const_cast<Core::Items::ItemData*>(stack.Item), moved)) return 0;
    // Reduced only after the inventory accepted the items; a refused add returns 0 and leaves the
    // stack whole.
    stack.Quantity -= moved;
    if (stack.Quantity <= 0) stack.Empty();
    return moved;
}

}  // namespace Tolvarin::Game::UI
