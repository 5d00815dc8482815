/*
 * Moves a dropped stack through its states: falling, resting, flying to a player, and then either
 * destroyed or lying again. Update does the falling by hand with a ray against the ground, while a
 * touch by a player starts the FlyTo task, which ends in Pick. The _isPicked flag separates the
 * two, so falling and flight never move the picker at once. RemainingQuantity is what is still to
 * be handed over; whatever the player's inventories refuse stays in the picker, and LieAgain makes
 * it pickable again.
 */
#include "Modules/Inventory/ItemPicker.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Inventory/IItemPickerTarget.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Corvane::Stockroom {

using Tolvarin::Core::Inventory::IItemPickerTarget;

namespace {

constexpr float Gravity = 9.81f;
// Limits downward speed only; an upward push is not capped.
constexpr float MaxFallSpeed = 20.0f;
// How far above the ground a resting picker's origin stays.
constexpr float RestHeight = 0.25f;

// Spherical interpolation of two vectors about the origin: direction and length both blend.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    // Vectors near zero length have no direction, and nearly parallel or opposite ones give no
    // usable turning plane, so these cases blend linearly. Otherwise (1,0,0) and (0,0,3) at t =
    // 0.5 give a direction 45 degrees between them and a length of 2.
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
    glm::vec3 na = a / la, nb = b / lb;
    float cosine = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    glm::vec3 across = nb - na * cosine;
    if (cosine > 0.9995f || glm::length(across) < 1e-6f) return glm::mix(a, b, t);
    float angle = std::acos(cosine) * t;
    glm::vec3 direction = na * std::cos(angle) + glm::normalize(across) * std::sin(angle);
    return direction * glm::mix(la, lb, t);
}

}  // namespace

void ItemPicker::Init(const Tolvarin::Core::Items::ItemData* item, int quantity, std::optional<float> pickupRadius,
                      bool /*applyDropProps*/) {
    Data = item;
    // Both counts are set because Start copies Quantity into RemainingQuantity; setting only the
    // latter would be undone there.
    Quantity = quantity;
    RemainingQuantity = quantity;
    SetPickupRadius(pickupRadius);
}

void ItemPicker::SetPickupRadius(std::optional<float> pickupRadius) {
    if (_pickupSphere) _pickupSphere->SetRadius(pickupRadius.value_or(_pickupDistance));
}

void ItemPicker::Push(glm::vec2 forceRange) {
    auto& random = Engine::Random::Global();
    // Each axis draws its own value from the same range, so a range of positive numbers always
    // pushes towards positive x, y and z.
    _velocity = {random.Range(forceRange.x, forceRange.y), random.Range(forceRange.x, forceRange.y),
                 random.Range(forceRange.x, forceRange.y)};
    _resting = false;
}

void ItemPicker::Update() {
    // Settling: the drop falls until it rests on the ground.
    if (_isPicked || _resting || (_rigidbody && _rigidbody->isKinematic())) return;
    float dt = Engine::Time::deltaTime();
    if (dt <= 0.0f) return;
    _velocity.y = std::max(_velocity.y - Gravity * dt, -MaxFallSpeed);
    glm::vec3 step = _velocity * dt;
    glm::vec3 position = transform().position();
    Engine::RaycastHit hit;
    // Looks for ground only while moving down, so an upward push is not stopped at once. The ray
    // covers this frame's fall plus the rest height: a step of -0.1 gives a length of 0.35.
    // Ignoring triggers keeps pickup spheres from counting as ground.
    if (step.y < 0.0f && Engine::PhysicsWorld::Current().Raycast(position, {0.0f, -1.0f, 0.0f}, hit, RestHeight - step.y,
                                                                 _groundMask, Engine::QueryTriggerInteraction::Ignore)) {
        transform().SetPosition({position.x + step.x, hit.point.y + RestHeight, position.z + step.z});
        _velocity = glm::vec3(0.0f);
        _resting = true;
        return;
    }
    transform().SetPosition(position + step);
}

void ItemPicker::OnTriggerEnter(Engine::Collider& other) {
    if (_isPicked || RemainingQuantity <= 0 || !Data) return;
    // Only the player character picks items up.
    auto* player = other.gameObject()->GetComponentInParent<Tolvarin::Core::Players::IDudePlayer>();
    auto* component = dynamic_cast<Engine::Component*>(player);
    if (!component) return;
    // Set before the task starts, so another touch during the flight cannot start a second one.
    _isPicked = true;
    _target = component;
    if (_rigidbody) _rigidbody->SetKinematic(true);
    // The destination is fixed at the moment of touch; the flight does not follow a player who
    // walks on.
    StartTask(FlyTo(player->Position() + _targetPickupOffset));
}

Engine::Task ItemPicker::FlyTo(glm::vec3 target) {
    glm::vec3 start = transform().position();
    float timer = 0.0f;
    while (timer < _pickupDuration) {
        // The positions are blended as vectors from the world origin, so the path can curve. A
        // duration of 0 skips the loop and goes straight to Pick.
        _pickingPosition = Slerp(start, target, timer / _pickupDuration);
        transform().SetPosition(_pickingPosition);
        timer += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    if (auto* hub = Tolvarin::Game::GameHub::One()) hub->Audio().PlayOneShot(&Tolvarin::Core::Audio::AudioTracksData::ItemPickup);
    Pick(Data && Data->Setup ? Data->Setup->TargetInventoryType : Tolvarin::Core::Inventory::GameInventoryType::Main);
}

int ItemPicker::Pick(Tolvarin::Core::Inventory::GameInventoryType targetInventory) {
    auto* player = dynamic_cast<Tolvarin::Core::Players::IDudePlayer*>(_target.Get());
    IItemPickerTarget* target = nullptr;
    if (player) player->TryFindDudeComponent(target);
    // The clamp keeps the answer between 0 and what is left, so RemainingQuantity cannot go
    // negative or grow. With 10 left and 6 taken, 4 lie down again.
    int taken = target && Data ? std::clamp(target->AcceptPickedItems(*Data, RemainingQuantity, targetInventory), 0, RemainingQuantity) : 0;
    if (taken == 0) {
        PickFail();
        LieAgain();
        return 0;
    }
    RemainingQuantity -= taken;
    PickSuccess();
    if (RemainingQuantity <= 0) Engine::Destroy(gameObject());
    else LieAgain();
    return taken;
}

// Clearing _resting and the kinematic flag lets Update run again, so the picker falls from where
// its flight ended.
void ItemPicker::LieAgain() {
    _isPicked = false;
    _target = nullptr;
    _resting = false;
    _velocity = glm::vec3(0.0f);
    if (_rigidbody) _rigidbody->SetKinematic(false);
}

}  // namespace Corvane::Stockroom
