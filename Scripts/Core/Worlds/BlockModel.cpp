/*
 * Takes digging damage for one block and, on the hit that uses up its health, has the player
 * remove it and drops its items. The definition is read already in the constructor, so it must not
 * be null.
 */
#include "Scripts/Core/Worlds/BlockModel.h"

#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Core::Worlds {

BlockModel::BlockModel(const Items::BlockData* data, glm::ivec3 cell, Utils::GridOrientationType orientation)
    : Data(data),
      GridPosition(cell),
      Orientation(orientation),
      RotationEuler(data->GetBlockRotationByOrientation(orientation)),
      _currentHealth(data->TotalHealth) {}

void BlockModel::Hit(Players::IDudePlayer* player, int damage, float pickupRadius) {
    // A block already at zero ignores further hits, so its items drop once.
    if (Data->IsUndestructable || _currentHealth <= 0) return;
    _currentHealth -= damage;
    if (_currentHealth > 0) return;
    // Copied first: removing the block may release this model at the frame's end.
    const Items::BlockData* data = Data;
    const glm::ivec3 cell = GridPosition;
    if (player) player->DestroyBlockAt(cell, data->Id);
    // Half a cell is added to reach the middle: cell (2, 5, 3) drops at (2.5, 5.5, 3.5).
    data->DropItemsAt(glm::vec3(cell) + glm::vec3(0.5f), pickupRadius);
}

}  // namespace Tolvarin::Core::Worlds
