// A player that answers everything with nothing: test stand-ins derive from it and
// override only what their tests look at.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"

namespace TestSupport {

class NullDudePlayer : public Tolvarin::Core::Players::IDudePlayer {
public:
    Engine::Event<glm::ivec3>& OnPlaceBlockEvent() override { return _place; }
    Engine::Event<glm::ivec3, int>& OnDestroyBlockEvent() override { return _destroy; }
    const std::string& PlayerId() const override { return _id; }
    Tolvarin::Core::Players::IDudeInput* Input() const override { return nullptr; }
    Tolvarin::Core::Players::IPlayerStatsController* Stats() const override { return nullptr; }
    Engine::Camera* ViewPoint() const override { return nullptr; }
    Tolvarin::Core::Players::PlayerInteractHit Hit() const override { return {}; }
    Tolvarin::Core::Utils::GridOrientationType Orientation() const override { return {}; }
    glm::vec3 Position() const override { return {}; }
    glm::vec3 SpawnPosition() const override { return {}; }
    // The setters drop their argument, so a spawn or respawn point set here is not read back.
    void SetSpawnPosition(const glm::vec3&) override {}
    glm::vec3 RespawnPosition() const override { return {}; }
    void SetRespawnPosition(const glm::vec3&) override {}
    void SetInput(Tolvarin::Core::Players::IDudeInput*) override {}
    void SetWorld(Tolvarin::Core::Worlds::IPlayerWorld*, Engine::Camera*) override {}
    void SaveInventory() override {}
    // The list is left untouched, so a caller sees whatever quantities it put in beforehand.
    void FindInventoryItemsQuantity(std::span<const std::uint16_t>, std::vector<Tolvarin::Core::ItemQuantity>&) override {}
    int FindItemQuantity(int) override { return 0; }
    // False sends callers down their "cannot afford" or "no room" path, and no inventory changes.
    bool TrySpendInventoryItems(const std::map<std::uint16_t, int>&) override { return false; }
    bool TryAddItemToMainInventory(Tolvarin::Core::Items::ItemData*, int) override { return false; }
    bool TryCraftItem(const std::map<std::uint16_t, int>&) override { return false; }
    bool TryAddItemsToMainInventory(std::span<const Tolvarin::Core::ItemAmount>) override { return false; }
    bool TryGetBlockInPosition(const glm::ivec3&, Tolvarin::Core::Worlds::IHittableItem*& item) override {
        // The out pointer is cleared as well, so a caller that reuses its variable does not keep
        // an item from an earlier lookup.
        item = nullptr;
        return false;
    }
    bool TryPlaceBlock(Tolvarin::Core::Items::BlockData*) override { return false; }
    bool TryPlaceThing(Tolvarin::Core::Items::ThingItemData*) override { return false; }
    void DestroyBlockAt(const glm::ivec3&, int) override {}
    void ApplyStatBonus(const Tolvarin::Core::Players::Stats::PlayerStatBonusModel&) override {}
    void TakeDamage(float) override {}
    void PushBackFrom(const Engine::Transform&) override {}
    void Sleep(int) override {}
    // Damage is one rather than zero, so code that subtracts it per hit still gets somewhere.
    int GetDigDamage(Tolvarin::Core::Worlds::IHittableItem*) override { return 1; }
    float GetAttackDamage() override { return 1.0f; }
    void UseEquippedItem() override {}

protected:
    Engine::GameObject* DudeObject() const override { return nullptr; }

private:
    Engine::Event<glm::ivec3> _place;
    Engine::Event<glm::ivec3, int> _destroy;
    std::string _id = "Player1";
};

}  // namespace TestSupport
