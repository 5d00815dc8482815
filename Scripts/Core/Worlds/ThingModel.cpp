#include "Scripts/Core/Worlds/ThingModel.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Utils/CoordHelper.h"

namespace Tolvarin::Core::Worlds {

ThingModel::ThingModel(const Items::ThingItemData& data, glm::ivec3 cell, glm::quat rotation, Engine::GameObject* thing)
    : _data(&data),
      _cell(cell),
      _rotation(rotation),
      _thing(thing),
      _currentHealth(data.TotalHealth),
      _occupiedGridPositions(::Tolvarin::Utils::CoordHelper::CalculateOccupiedPositions(data.DefaultSize, glm::vec3(cell), rotation)) {}

int ThingModel::ItemId() const { return _data->Id; }

int ThingModel::TotalHealth() const { return _data->TotalHealth; }

bool ThingModel::IsDestroyed() const { return !_data->IsUndestructable && _currentHealth <= 0; }

void ThingModel::Hit(Players::IDudePlayer* /*player*/, int damage, float pickupRadius) {
    if (_data->IsUndestructable || _currentHealth <= 0) return;
    _currentHealth -= damage;
    if (_currentHealth > 0) return;
    _data->DropItemsAt(glm::vec3(_cell + glm::ivec3(0, 1, 0)), pickupRadius);
    if (Engine::GameObject* thing = Thing()) Engine::Destroy(thing);
    if (OnThingDestroy) OnThingDestroy(*this);
}

void ThingModel::ResetHealth() {
    if (!IsDestroyed()) _currentHealth = _data->TotalHealth;
}

}  // namespace Tolvarin::Core::Worlds
