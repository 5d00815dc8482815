#include "Scripts/Player/PlayerInteractController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Tolvarin::Player {

namespace {
float Now() { return Engine::Time::time(); }
}  // namespace

void PlayerInteractController::Awake() {
    if (!_player) _player = GetComponent<Core::Players::IDudePlayer>();
}

void PlayerInteractController::Start() {
    _lastHitTime = Now();
    _lastAttackTime = Now();
}

void PlayerInteractController::Update() {
    if (!_player) return;
    // Attacks join here with the enemies: until then no entity takes the frame.
    Hit.ClearAttackProgress();
    AimMarch();
    auto* input = _player->Input();
    if (input && input->IsHandHold()) {
        HoldProcessing(Hit);
        return;
    }
    ResetDigTarget();
    if (input && input->IsHand()) _player->UseEquippedItem();
}

void PlayerInteractController::AimMarch() {
    Engine::Camera* view = _player->ViewPoint();
    if (view) {
        glm::vec3 origin = view->transform().position();
        glm::vec3 direction = view->transform().forward();
        // A hit at the very first sample passed no empty cell: the eye's own cell
        // stands in, which the player-bounds test then refuses for placement.
        glm::ivec3 previous = Tolvarin::Utils::CoordHelper::FloorToVector3Int(origin);
        for (float d = _checkIncrement; d < _checkDistance; d += _checkIncrement) {
            glm::ivec3 cell = Tolvarin::Utils::CoordHelper::FloorToVector3Int(origin + direction * d);
            Core::Worlds::IHittableItem* item = nullptr;
            if (_player->TryGetBlockInPosition(cell, item)) {
                Hit.SuccessHit(item, cell, previous, _player->Orientation());
                Core::IInteractable* interactable = nullptr;
                _currentInteractable = item && item->IsInteractable(interactable) ? interactable : nullptr;
                return;
            }
            previous = cell;
        }
    }
    _currentInteractable = nullptr;
    Hit.FailHit();
}

int PlayerInteractController::DigDamage(Core::Worlds::IHittableItem* item) {
    // A damage of 0 would never break the occupant and divides the dig time into infinity.
    return std::max(1, _player->GetDigDamage(item));
}

void PlayerInteractController::HoldProcessing(const Core::Players::PlayerInteractHit& hit) {
    if (!hit.Success || !hit.HitItem) {
        ResetDigTarget();
        return;
    }
    float now = Now();
    bool cooling = now - _lastHitTime < _cooldownDuration;
    Core::Worlds::IHittableItem* item = hit.HitItem;
    if (item != _currentDigItem) {
        ResetDigTarget();
        _currentDigItem = item;
        StartDigging(!cooling);
    }
    if (!cooling) {
        _lastHitTime = now;
        item->Hit(_player, DigDamage(item), _pickupRadius);
        if (item->IsDestroyed()) {
            // Gone from the world: drop it without restoring its health.
            _currentDigItem = nullptr;
            Hit.UpdateDigProgress(0.0f);
            return;
        }
    }
    Core::Worlds::BlockModel* block = nullptr;
    if (item->IsBlock(block)) {
        float progress = _digDuration > 0.0f ? std::clamp((_digEndTime - now) / _digDuration, 0.0f, 1.0f) : 0.0f;
        Hit.UpdateDigProgress(progress);
    }
}

void PlayerInteractController::StartDigging(bool cooldownElapsed) {
    float total = static_cast<float>(_currentDigItem->TotalHealth());
    int hits = static_cast<int>(std::ceil(total / static_cast<float>(DigDamage(_currentDigItem))));
    int steps = cooldownElapsed && hits >= 1 ? hits - 1 : std::max(hits, 1);
    _digDuration = _cooldownDuration * static_cast<float>(steps);
    _digEndTime = Now() + _digDuration;
}

void PlayerInteractController::ResetDigTarget() {
    Hit.UpdateDigProgress(0.0f);
    if (!_currentDigItem) return;
    _currentDigItem->ResetHealth();
    _currentDigItem = nullptr;
}

}  // namespace Tolvarin::Player
