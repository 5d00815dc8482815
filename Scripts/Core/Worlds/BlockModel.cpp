#include "Scripts/Core/Worlds/BlockModel.h"

namespace Tolvarin::Core::Worlds {

BlockModel::BlockModel(const Items::BlockData* data, glm::ivec3 cell, Utils::GridOrientationType orientation)
    : Data(data),
      GridPosition(cell),
      Orientation(orientation),
      RotationEuler(data->GetBlockRotationByOrientation(orientation)),
      _currentHealth(data->TotalHealth) {}

void BlockModel::Hit(Players::IDudePlayer* /*player*/, int damage, float pickupRadius) {
    if (Data->IsUndestructable) return;
    _currentHealth -= damage;
    if (_currentHealth > 0) return;
    // NOTE: the player removes the block and raises its destroy callback first; that
    // call joins here when the player lands. The model stays valid until the frame ends.
    Data->DropItemsAt(glm::vec3(GridPosition) + glm::vec3(0.5f), pickupRadius);
}

}  // namespace Tolvarin::Core::Worlds
