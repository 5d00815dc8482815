// Base of every placed thing's behaviour (bed, door, chest, boat, ...): its item
// definition, the two values a save keeps (Status, AdditionalData), its visual,
// interaction and the damage it shows while dug.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Scripts/Core/IInteractable.h"

namespace Engine { class Transform; }
namespace Tolvarin::Core::Items { class ThingItemData; }

namespace Tolvarin::Core::Things {

class IInteractableVisual;
class ThingUpgradeData;

class ThingBase : public Engine::Component, public IInteractable {
public:
    // Editor-set on the template.
    const Items::ThingItemData* _data = nullptr;
    Engine::Transform* _mark = nullptr;

    std::uint8_t Status = 0;
    std::string AdditionalData;

    const Items::ThingItemData* Data() const { return _data; }
    Engine::Transform* Mark();
    glm::ivec3 GridPosition() const;
    // Each angle in 0..360.
    glm::vec3 RotationEuler() const;
    IInteractableVisual* Visual() const { return _visual; }

    // Raises InteractItemEvent with the item id, then Interact(), when CanInteract().
    void TriggerInteract() final;
    virtual void Init(std::uint8_t status, const std::string& additionalData);
    virtual void AfterInit() {}
    bool CanInteract() override { return true; }
    virtual void Interact() = 0;
    std::string GetInteractText() override;
    // What a save keeps besides Status; empty for most kinds.
    virtual std::string GetAdditionalData() const { return {}; }
    virtual void DestroyItem();

    // The upgrade of a level, null without upgrades; an unknown level is logged.
    const ThingUpgradeData* GetUpgrade(int index) const;
    // Destroyed: drops the definition's items on the cell above and removes the thing;
    // otherwise shows the crack stage for the progress (0 intact .. 1 broken).
    void Damage(bool isDestroyed, float damageProgress, float pickupRadius);
    void ResetVisual();

private:
    IInteractableVisual* _visual = nullptr;
};

}  // namespace Tolvarin::Core::Things
