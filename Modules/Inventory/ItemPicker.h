// A drop lying in the world. It settles on the ground; when the player touches its
// pickup sphere it flies to it over one second and hands over what the player's
// inventories take. What is left lies again, pickable; an empty picker is gone.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Core/Task.h"
#include "Engine/Physics/ITriggerListener.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Core/Items/GameInventoryType.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Corvane::Stockroom {

class ItemPicker : public Tolvarin::Core::Inventory::BaseItemPicker, public Engine::ITriggerListener {
public:
    int Quantity = 1;
    int RemainingQuantity = 1;
    float _pickupDistance = 0.5f;
    float _pickupDuration = 1.0f;
    glm::vec3 _targetPickupOffset{0.0f, 1.0f, 0.0f};
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::SphereCollider* _pickupSphere = nullptr;
    // Layers the picker comes to rest on.
    int _groundMask = -1;
    const Tolvarin::Core::Items::ItemData* Data = nullptr;

    void Init(const Tolvarin::Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius = std::nullopt,
              bool applyDropProps = false) override;
    bool IsPicked() const { return _isPicked; }

    void OnTriggerEnter(Engine::Collider& other) override;
    // Hands the items to the player's inventories; returns how many they took.
    int Pick(Tolvarin::Core::Inventory::GameInventoryType targetInventory);

protected:
    void Start() override { Initialization(); }
    void Update() override;
    virtual void Initialization() { ResetQuantity(); }
    void ResetQuantity() { RemainingQuantity = Quantity; }
    virtual void PickSuccess() {}
    virtual void PickFail() {}
    void SetPickupRadius(std::optional<float> pickupRadius);
    // Gives the picker a random push (the drop properties).
    void Push(glm::vec2 forceRange);

private:
    Engine::Task FlyTo(glm::vec3 target);
    void LieAgain();

    Engine::Ref<Engine::Component> _target;
    bool _isPicked = false;
    glm::vec3 _pickingPosition{0.0f};
    glm::vec3 _velocity{0.0f};
    bool _resting = false;
};

}  // namespace Corvane::Stockroom
