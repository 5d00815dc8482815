// The player's current aim: the occupied cell it points at, the empty cell before
// it, and the dig and attack progress the HUD shows. A plain value, copied on read.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Math/Bounds.h"
#include "Scripts/Core/IDamageableEntity.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Tolvarin::Core::Players {

struct PlayerInteractHit {
    bool Success = false;
    // Empty for the solid ground below the world floor.
    Worlds::IHittableItem* HitItem = nullptr;
    float DigProgress = 0.0f;
    float AttackProgress = 0.0f;
    glm::ivec3 DigPosition{0};
    glm::ivec3 PlacePosition{0};
    Utils::GridOrientationType PlayerOrientation = Utils::GridOrientationType::Forward;

    PlayerInteractHit() = default;
    // The box of a block inside its cell.
    PlayerInteractHit(const glm::vec3& center, const glm::vec3& size) : _center(center), _size(size) {}

    void SuccessHit(Worlds::IHittableItem* hitItem, const glm::ivec3& digPosition, const glm::ivec3& placePosition,
                    Utils::GridOrientationType orientation) {
        Success = true;
        HitItem = hitItem;
        DigPosition = digPosition;
        PlacePosition = placePosition;
        PlayerOrientation = orientation;
    }
    void FailHit() {
        Success = false;
        HitItem = nullptr;
    }

    // Whether a block at the place cell would overlap the bounds (touching counts).
    // NOTE: asked for every successful aim, ground below the world included, so a
    // block is never put into the player's own cell.
    bool IsInPlayerBounds(const Engine::Bounds& bounds) const { return Success && IsCellInBounds(PlacePosition, bounds); }
    bool IsCellInBounds(const glm::ivec3& cell, const Engine::Bounds& bounds) const {
        glm::vec3 centre = _center + glm::vec3(cell);
        glm::vec3 lo = centre - _size * 0.5f, hi = centre + _size * 0.5f;
        return glm::all(glm::lessThanEqual(lo, bounds.max())) && glm::all(glm::greaterThanEqual(hi, bounds.min()));
    }

    void UpdateAttackProgress(float health, float maxHealth) {
        AttackProgress = maxHealth > 0.0f ? health / maxHealth : 0.0f;
    }
    // The entity's health fraction, or 0 without one.
    void UpdateAttackProgress(const IDamageableEntity* entity) {
        if (entity) UpdateAttackProgress(entity->Health(), entity->MaxHealth());
        else ClearAttackProgress();
    }
    void ClearAttackProgress() { AttackProgress = 0.0f; }
    void UpdateDigProgress(float progress) { DigProgress = progress; }

    // The hit occupant's answer; none without an occupant.
    bool TryGetInteractable(IInteractable*& interactable) const {
        interactable = nullptr;
        return HitItem && HitItem->IsInteractable(interactable);
    }

private:
    glm::vec3 _center{0.5f};
    glm::vec3 _size{1.0f};
};

}  // namespace Tolvarin::Core::Players
