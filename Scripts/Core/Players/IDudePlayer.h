// Everything other parts of the game may ask of or do to the player: where it is,
// its input, stats and aim, its inventories, placing and removing blocks and
// things, damage and push-back, sleep, and the damage it deals.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Player/Inputs/IDudeInput.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core {
class ItemAmount;
struct ItemQuantity;
}  // namespace Tolvarin::Core
namespace Tolvarin::Core::Items {
class BlockData;
class ItemData;
class ThingItemData;
}  // namespace Tolvarin::Core::Items
namespace Tolvarin::Core::Worlds {
class IHittableItem;
class IPlayerWorld;
}  // namespace Tolvarin::Core::Worlds

namespace Tolvarin::Core::Players {

class IPlayerStatsController;
struct PlayerInteractHit;
namespace Stats { struct PlayerStatBonusModel; }

class IDudePlayer : public IDudeInputHolder {
public:
    // Raised after the player placed a block, with its cell.
    virtual Engine::Event<glm::ivec3>& OnPlaceBlockEvent() = 0;
    // Raised after the player removed a block, with its cell and the block's item id.
    virtual Engine::Event<glm::ivec3, int>& OnDestroyBlockEvent() = 0;

    virtual const std::string& PlayerId() const = 0;
    virtual IDudeInput* Input() const = 0;
    virtual IPlayerStatsController* Stats() const = 0;
    virtual Engine::Camera* ViewPoint() const = 0;
    // A copy of the current aim.
    virtual PlayerInteractHit Hit() const = 0;
    virtual Utils::GridOrientationType Orientation() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 SpawnPosition() const = 0;
    virtual void SetSpawnPosition(const glm::vec3& position) = 0;
    virtual glm::vec3 RespawnPosition() const = 0;
    virtual void SetRespawnPosition(const glm::vec3& position) = 0;

    // Stores both, then puts the avatar at its spawn position at once.
    virtual void SetWorld(Worlds::IPlayerWorld* world, Engine::Camera* viewPoint) = 0;

    virtual void SaveInventory() = 0;
    // One quantity per id, in order, into quantities (emptied first).
    virtual void FindInventoryItemsQuantity(std::span<const std::uint16_t> ids,
                                            std::vector<ItemQuantity>& quantities) = 0;
    virtual int FindItemQuantity(int id) = 0;
    virtual bool TrySpendInventoryItems(const std::map<std::uint16_t, int>& items) = 0;
    virtual bool TryAddItemToMainInventory(Items::ItemData* item, int quantity) = 0;
    virtual bool TryCraftItem(const std::map<std::uint16_t, int>& ingredients) = 0;
    virtual bool TryAddItemsToMainInventory(std::span<const ItemAmount> items) = 0;

    virtual bool TryGetBlockInPosition(const glm::ivec3& cell, Worlds::IHittableItem*& hitItem) = 0;
    virtual bool TryPlaceBlock(Items::BlockData* blockData) = 0;
    virtual bool TryPlaceThing(Items::ThingItemData* thingData) = 0;
    virtual void DestroyBlockAt(const glm::ivec3& cell, int itemId) = 0;

    virtual void ApplyStatBonus(const Stats::PlayerStatBonusModel& bonus) = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual void PushBackFrom(const Engine::Transform& target) = 0;
    // dayPeriod: a day period (Morning 0, Noon 1, Evening 2, Night 3).
    virtual void Sleep(int dayPeriod) = 0;
    virtual int GetDigDamage(Worlds::IHittableItem* item) = 0;
    virtual float GetAttackDamage() = 0;
    virtual void UseEquippedItem() = 0;

    // The avatar object's own component of type T, else the first one among its children.
    template <class T>
    bool TryFindDudeComponent(T*& component) const {
        component = nullptr;
        if (Engine::GameObject* go = DudeObject()) {
            component = go->GetComponent<T>();
            if (!component) component = go->GetComponentInChildren<T>();
        }
        return component != nullptr;
    }

protected:
    virtual Engine::GameObject* DudeObject() const = 0;
};

}  // namespace Tolvarin::Core::Players
