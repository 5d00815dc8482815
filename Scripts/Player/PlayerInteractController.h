// Turns the hand and interact inputs into actions on the world: marches the view
// ray through the grid to find the aimed cell and the empty one before it, digs
// the aimed occupant while the hand is held (timed hits), uses the selected item
// on a tap, and triggers the aimed thing on the interact input. A damageable
// entity straight ahead takes the frame instead: it is attacked, nothing is dug.
#pragma once

#include <array>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"

namespace Tolvarin::Core { class IInteractable; }
namespace Tolvarin::Core::Players {
class IDudeInput;
class IDudePlayer;
}  // namespace Tolvarin::Core::Players
namespace Tolvarin::Core::Worlds {
class BlockDamager;
class BlockHighlight;
}  // namespace Tolvarin::Core::Worlds

namespace Tolvarin::Player {

class PlayerInteractController : public Engine::Component {
public:
    // Editor-set. The feedback templates are instantiated once at start.
    std::string _blockDamagerTemplate = "BlockDamager";
    std::string _highlighterTemplate = "BlockHighlight";
    float _checkIncrement = 0.1f;
    float _checkDistance = 4.0f;
    float _cooldownDuration = 0.56f;
    float _pickupRadius = 2.5f;
    int _attackLayerMask = Engine::LayerMask::All;
    float _attackRange = 2.5f;

    // The current aim; the avatar hands out copies.
    Core::Players::PlayerInteractHit Hit;

    void SetPlayer(Core::Players::IDudePlayer* player) { _player = player; }
    void LookAtThing(Core::IInteractable* interactable) { _currentInteractable = interactable; }
    void ClearLookOnCurrentInteractThing() { _currentInteractable = nullptr; }
    Core::Worlds::IHittableItem* currentDigItem() const { return _currentDigItem; }
    // Seconds from the start of the current dig to the expected break.
    float digDuration() const { return _digDuration; }
    Core::Worlds::BlockDamager* blockDamager() const { return _blockDamager; }
    Core::Worlds::BlockHighlight* highlighter() const { return _highlighter; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // True when an entity ahead took the frame.
    bool TryAttack();
    // Follows the avatar's input, which the router may hand over after Start.
    void FollowInput();
    void OnInteract();
    void AimMarch();
    void HoldProcessing(const Core::Players::PlayerInteractHit& hit);
    void StartDigging(bool cooldownElapsed);
    void ResetDigTarget();
    int DigDamage(Core::Worlds::IHittableItem* item);

    Core::Players::IDudePlayer* _player = nullptr;
    Core::Worlds::BlockDamager* _blockDamager = nullptr;
    Core::Worlds::BlockHighlight* _highlighter = nullptr;
    float _lastHitTime = 0.0f;
    float _lastAttackTime = 0.0f;
    Core::Worlds::IHittableItem* _currentDigItem = nullptr;
    Core::IInteractable* _currentInteractable = nullptr;
    float _digDuration = 0.0f;
    float _digEndTime = 0.0f;
    std::array<Engine::RaycastHit, 1> _hitResults{};
    Core::Players::IDudeInput* _interactInput = nullptr;
    Engine::Subscription _interactSubscription;
};

}  // namespace Tolvarin::Player
