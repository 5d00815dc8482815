/*
 * Keeps the health and save record of one placed thing and passes the effect of hits on to its
 * scene component. Health lives here, while status and extra text live on the component and are
 * copied into the record when a save is asked for. The component can vanish before the model does,
 * so the methods reach it through Thing() and test for null. Hit raises OnThingDestroy as its last
 * step, and ResetHealth undoes partial damage only.
 */
#include "Scripts/Core/Worlds/ThingModel.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Utils/CoordHelper.h"

namespace Tolvarin::Core::Worlds {

// _data must stay declared ahead of _currentHealth and _occupiedGridPositions, which read it while
// they are initialised.
ThingModel::ThingModel(Things::ThingBase& thing, glm::ivec3 cell, glm::quat rotation, std::optional<SaveRecord> saveModel)
    : _data(thing.Data()),
      _saveModel(std::move(saveModel)),
      _thing(&thing),
      _cell(cell),
      _rotation(rotation),
      _currentHealth(_data->TotalHealth),
      _occupiedGridPositions(::Tolvarin::Utils::CoordHelper::CalculateOccupiedPositions(_data->DefaultSize, glm::vec3(cell), rotation)) {}

std::uint8_t ThingModel::Status() const {
    if (const Things::ThingBase* thing = Thing()) return thing->Status;
    return _saveModel ? _saveModel->Status : 0;
}

Engine::Transform* ThingModel::Mark() const {
    Things::ThingBase* thing = Thing();
    return thing ? thing->Mark() : nullptr;
}

bool ThingModel::TryGetSaveModel(SaveRecord& record) {
    if (!_saveModel) return false;
    if (const Things::ThingBase* thing = Thing()) {
        // Once the component is gone, the record keeps the values it last held.
        _saveModel->Status = thing->Status;
        _saveModel->AdditionalData = thing->GetAdditionalData();
    }
    record = *_saveModel;
    return true;
}

int ThingModel::ItemId() const { return _data->Id; }

int ThingModel::TotalHealth() const { return _data->TotalHealth; }

bool ThingModel::IsDestroyed() const { return !_data->IsUndestructable && _currentHealth <= 0; }

void ThingModel::Hit(Players::IDudePlayer* /*player*/, int damage, float pickupRadius) {
    // A broken thing may still be aimed at until the frame ends: it breaks once.
    if (_data->IsUndestructable || _currentHealth <= 0) return;
    _currentHealth -= damage;
    const bool destroyed = _currentHealth <= 0;
    if (Things::ThingBase* thing = Thing()) {
        const float total = _data->TotalHealth > 0 ? static_cast<float>(_data->TotalHealth) : 1.0f;
        // With a total of 10, a first hit of 4 passes 0.4. A hit of 5 on the last 3 leaves -2 and
        // passes 1.2, so the value can exceed 1.
        thing->Damage(destroyed, 1.0f - static_cast<float>(_currentHealth) / total, pickupRadius);
    }
    if (destroyed) OnThingDestroy.Invoke(*this);
}

void ThingModel::ResetHealth() {
    if (IsDestroyed()) return;
    _currentHealth = _data->TotalHealth;
    if (Things::ThingBase* thing = Thing()) thing->ResetVisual();
}

bool ThingModel::IsInteractable(IInteractable*& interactable) {
    interactable = nullptr;
    if (IsDestroyed()) return false;
    interactable = Thing();
    return interactable != nullptr;
}

}  // namespace Tolvarin::Core::Worlds
