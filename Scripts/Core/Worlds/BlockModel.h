// One block in one cell: its definition, cell, orientation and the health left
// while it is being dug.
#pragma once

#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Utils/IntRange.h"
#include "Scripts/Core/Worlds/IHittableItem.h"

namespace Tolvarin::Core::Worlds {

class BlockModel final : public IHittableItem {
public:
    BlockModel(const Items::BlockData* data, glm::ivec3 cell, Utils::GridOrientationType orientation);

    const Items::BlockData* Data;
    glm::ivec3 GridPosition;
    Utils::GridOrientationType Orientation;
    glm::vec3 RotationEuler;

    int ItemId() const override { return Data->Id; }
    int TotalHealth() const override { return Data->TotalHealth; }
    bool IsDestroyed() const override { return !Data->IsUndestructable && _currentHealth <= 0; }
    void Hit(Players::IDudePlayer* player, int damage, float pickupRadius) override;
    void ResetHealth() override { _currentHealth = Data->TotalHealth; }
    std::vector<glm::ivec3> GetGridPositions() const override { return {}; }
    bool IsBlock(BlockModel*& block) override {
        block = this;
        return true;
    }
    bool IsInteractable(IInteractable*& interactable) override {
        interactable = nullptr;
        return false;
    }
    // As a neighbour: whether the face toward this block stays visible.
    bool ShouldRenderFace() const { return Data->ShowsNeighborFaces(); }
    int GetDefaultTextureId() const { return Data->GetTextureID(0); }
    int CurrentHealth() const { return _currentHealth; }

private:
    int _currentHealth;
};

}  // namespace Tolvarin::Core::Worlds
