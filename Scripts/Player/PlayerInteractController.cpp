/*
 * Decides each frame what the player's view and hand act on. Update first looks for an entity to
 * attack; only if there is none does it march the grid for an aimed cell, then either continue a
 * dig or use the equipped item. The result is kept in Hit, while the aimed interactable waits in
 * _currentInteractable for the input's interact event. A dig carries over between frames in
 * _currentDigItem and its timers, so each path that leaves the target has to go through
 * ResetDigTarget or clear the pointer itself.
 */
#include "Scripts/Player/PlayerInteractController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/IDamageableEntity.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/IInteractable.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/Visuals/BlockDamager.h"
#include "Scripts/Core/Worlds/Visuals/BlockHighlight.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Player {

namespace {
float Now() { return Engine::Time::time(); }

// Feedback is optional: an empty or unknown name, or a prefab without the component, gives null,
// and the callers test for that before each use.
template <class T>
T* InstantiateFeedback(const std::string& name) {
    if (name.empty() || !Engine::Prefabs::Has(name)) return nullptr;
    Engine::GameObject* go = Engine::Prefabs::Instantiate(name);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void PlayerInteractController::Awake() {
    if (!_player) _player = GetComponent<Core::Players::IDudePlayer>();
    // The placement test uses the block's own box, not the whole cell.
    const auto& blocks = Core::Worlds::Visuals::BlockSettings();
    Hit = Core::Players::PlayerInteractHit(blocks.Center, blocks.Size);
}

void PlayerInteractController::Start() {
    // Starting both clocks at the current time makes the first hit and the first swing wait out a
    // full cooldown.
    _lastHitTime = Now();
    _lastAttackTime = Now();
    _blockDamager = InstantiateFeedback<Core::Worlds::BlockDamager>(_blockDamagerTemplate);
    _highlighter = InstantiateFeedback<Core::Worlds::BlockHighlight>(_highlighterTemplate);
}

void PlayerInteractController::OnDestroy() {
    _interactSubscription.Reset();
    _interactInput = nullptr;
}

void PlayerInteractController::Update() {
    if (!_player) return;
    // Subscribed from the first frame on, and moved to any input handed over later.
    FollowInput();
    if (TryAttack()) return;
    AimMarch();
    auto* input = _player->Input();
    if (input && input->IsHandHold()) {
        HoldProcessing(Hit);
        return;
    }
    // Reached only while the hand is not held, so letting go abandons the dig before a tap is
    // handled.
    ResetDigTarget();
    if (input && input->IsHand()) _player->UseEquippedItem();
}

bool PlayerInteractController::TryAttack() {
    Core::IDamageableEntity* entity = nullptr;
    if (Engine::Camera* view = _player->ViewPoint()) {
        const Engine::Ray ray = view->ViewportPointToRay({0.5f, 0.5f, 0.0f});
        // One entry, nearest first: whatever stands in front shields what is behind.
        // Trigger zones are not bodies, so they never catch the swing.
        const int count = Engine::Physics::RaycastNonAlloc(ray.origin, ray.direction, _hitResults, _attackRange,
                                                           _attackLayerMask, Engine::QueryTriggerInteraction::Ignore);
        // If the nearest body has no damageable component, entity stays null and the frame goes on
        // to aiming and digging.
        if (count > 0 && _hitResults[0].collider) entity = _hitResults[0].collider->GetComponent<Core::IDamageableEntity>();
    }
    if (!entity) {
        Hit.UpdateAttackProgress(nullptr);
        return false;
    }
    auto* input = _player->Input();
    const float now = Now();
    // The swing has its own clock, apart from _lastHitTime, though both use the same cooldown. An
    // entity in range takes the frame even while the swing is cooling or no attack is pressed.
    if (input && input->Attack() && now - _lastAttackTime >= _cooldownDuration) {
        _lastAttackTime = now;
        entity->TakeDamage(_player->GetAttackDamage());
    }
    Hit.UpdateAttackProgress(entity);
    Hit.FailHit();
    // The entity stands between the player and whatever was aimed before.
    _currentInteractable = nullptr;
    ResetDigTarget();
    return true;
}

void PlayerInteractController::FollowInput() {
    Core::Players::IDudeInput* input = _player ? _player->Input() : nullptr;
    if (input == _interactInput) return;
    // The old subscription goes first, so a replaced input can no longer trigger interactions.
    // With a null input nothing is subscribed until another one arrives.
    _interactSubscription.Reset();
    _interactInput = input;
    if (input) _interactSubscription = input->OnInteractEvent().Subscribe([this] { OnInteract(); });
}

void PlayerInteractController::OnInteract() {
    if (_currentInteractable) _currentInteractable->TriggerInteract();
}

void PlayerInteractController::AimMarch() {
    Engine::Camera* view = _player->ViewPoint();
    if (view) {
        glm::vec3 origin = view->transform().position();
        glm::vec3 direction = view->transform().forward();
        // A hit at the very first sample passed no empty cell: the eye's own cell
        // stands in, which the player-bounds test then refuses for placement.
        glm::ivec3 previous = Tolvarin::Utils::CoordHelper::FloorToVector3Int(origin);
        // Samples start one increment out and stop short of _checkDistance. With the eye at z 0.45
        // looking along +z, d = 0.5 gives z 0.95, still cell 0, and d = 0.6 gives 1.05, cell 1; if
        // that is occupied, previous is cell 0. The increment must be above 0 or the loop may
        // never end, and well below a cell's size or cells are jumped over.
        for (float d = _checkIncrement; d < _checkDistance; d += _checkIncrement) {
            glm::ivec3 cell = Tolvarin::Utils::CoordHelper::FloorToVector3Int(origin + direction * d);
            Core::Worlds::IHittableItem* item = nullptr;
            if (_player->TryGetBlockInPosition(cell, item)) {
                Hit.SuccessHit(item, cell, previous, _player->Orientation());
                if (_highlighter) _highlighter->ShowAt(cell);
                Core::IInteractable* interactable = nullptr;
                _currentInteractable = item && item->IsInteractable(interactable) ? interactable : nullptr;
                return;
            }
            previous = cell;
        }
    }
    _currentInteractable = nullptr;
    if (_highlighter) _highlighter->Hide();
    Hit.FailHit();
}

int PlayerInteractController::DigDamage(Core::Worlds::IHittableItem* item) {
    // A damage of 0 would never break the occupant and divides the dig time into infinity.
    return std::max(1, _player->GetDigDamage(item));
}

// The argument is the member Hit itself, passed by reference, so updates to Hit in here show
// through it as well.
void PlayerInteractController::HoldProcessing(const Core::Players::PlayerInteractHit& hit) {
    if (!hit.Success || !hit.HitItem) {
        ResetDigTarget();
        return;
    }
    float now = Now();
    // _lastHitTime is shared by all targets and survives a change of target, so sweeping the aim
    // across blocks yields no extra hits.
    bool cooling = now - _lastHitTime < _cooldownDuration;
    Core::Worlds::IHittableItem* item = hit.HitItem;
    if (item != _currentDigItem) {
        // The old target has to be released before the new one is stored, because ResetDigTarget
        // acts on _currentDigItem. StartDigging in turn reads the new one.
        ResetDigTarget();
        _currentDigItem = item;
        StartDigging(!cooling);
    }
    if (!cooling) {
        _lastHitTime = now;
        if (auto* hub = Game::GameHub::One()) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::Hit);
        item->Hit(_player, DigDamage(item), _pickupRadius);
        if (item->IsDestroyed()) {
            // Gone from the world (its model lives to the frame's end): shatter it,
            // then drop it without restoring its health.
            Core::Worlds::BlockModel* broken = nullptr;
            if (_blockDamager && item->IsBlock(broken) && broken) _blockDamager->Damage(*broken, 0.0f);
            _currentDigItem = nullptr;
            Hit.UpdateDigProgress(0.0f);
            return;
        }
    }
    Core::Worlds::BlockModel* block = nullptr;
    if (item->IsBlock(block)) {
        // This is the share of the dig time still left: 1 at the start, 0 at the expected break.
        // With a duration of 1.68 and 0.42 left it is 0.25. A one-hit dig can have a duration of
        // 0, hence the guard against dividing by it.
        float progress = _digDuration > 0.0f ? std::clamp((_digEndTime - now) / _digDuration, 0.0f, 1.0f) : 0.0f;
        Hit.UpdateDigProgress(progress);
        if (_blockDamager && block) _blockDamager->Damage(*block, progress);
    }
}

void PlayerInteractController::StartDigging(bool cooldownElapsed) {
    float total = static_cast<float>(_currentDigItem->TotalHealth());
    int hits = static_cast<int>(std::ceil(total / static_cast<float>(DigDamage(_currentDigItem))));
    // The first hit lands at once if the cooldown has passed, so it costs no waiting. A health of
    // 10 at damage 3 needs 4 hits: 3 intervals of 0.56, or 1.68 seconds, when ready, and 4
    // intervals, or 2.24, when still cooling.
    int steps = cooldownElapsed && hits >= 1 ? hits - 1 : std::max(hits, 1);
    _digDuration = _cooldownDuration * static_cast<float>(steps);
    _digEndTime = Now() + _digDuration;
}

// Abandons the current dig: the occupant's health and the damage visual are reset, so partial work
// is not kept. It also runs on frames without a dig, when only the progress is cleared.
void PlayerInteractController::ResetDigTarget() {
    Hit.UpdateDigProgress(0.0f);
    if (!_currentDigItem) return;
    _currentDigItem->ResetHealth();
    if (_blockDamager) _blockDamager->ResetDamage();
    _currentDigItem = nullptr;
}

}  // namespace Tolvarin::Player
