// The player avatar: the face the world, things, enemies, quests and screens see.
// It fronts its sibling components (movement, aim and dig, stats, inventories) and
// owns only placement, respawn and sleep.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Engine { class CharacterController; }

namespace Tolvarin::Player {

class InventorySystem;
class PlayerAnimationController;
class PlayerEquipmentController;
class PlayerMovementController;
class PlayerInteractController;

class Dude : public Engine::Component, public Core::Players::IDudePlayer {
public:
    // Editor-set; taken from the same object when left empty.
    std::string _playerId = "Player1";
    Engine::Transform* _playerCameraRoot = nullptr;
    Engine::CharacterController* _collider = nullptr;
    PlayerMovementController* _movement = nullptr;
    PlayerInteractController* _interactController = nullptr;
    PlayerAnimationController* _animationController = nullptr;
    // On a child object, with the equipment parts below it.
    PlayerEquipmentController* _equipment = nullptr;
    // Initialised before the avatar wakes (the player template loads both inventories).
    InventorySystem* _inventory = nullptr;

    Engine::Transform* PlayerCameraRoot() const { return _playerCameraRoot; }
    bool isRespawning() const { return _isRespawning; }
    // The quick bar's last announced selection, null for an empty hand; the equipment shows it.
    const Core::Items::ItemData* SelectedItem() const { return _selectedItem; }

    Engine::Event<glm::ivec3>& OnPlaceBlockEvent() override { return _onPlaceBlock; }
    Engine::Event<glm::ivec3, int>& OnDestroyBlockEvent() override { return _onDestroyBlock; }
    const std::string& PlayerId() const override { return _playerId; }
    Core::Players::IDudeInput* Input() const override { return _input; }
    Core::Players::IPlayerStatsController* Stats() const override { return _stats; }
    Engine::Camera* ViewPoint() const override { return _viewPoint; }
    Core::Players::PlayerInteractHit Hit() const override;
    Core::Utils::GridOrientationType Orientation() const override { return _orientation; }
    glm::vec3 Position() const override;
    glm::vec3 SpawnPosition() const override { return _spawnPosition; }
    void SetSpawnPosition(const glm::vec3& position) override { _spawnPosition = position; }
    glm::vec3 RespawnPosition() const override { return _respawnPosition; }
    void SetRespawnPosition(const glm::vec3& position) override { _respawnPosition = position; }
    void SetInput(Core::Players::IDudeInput* input) override { _input = input; }
    void SetWorld(Core::Worlds::IPlayerWorld* world, Engine::Camera* viewPoint) override;

    void SaveInventory() override;
    void FindInventoryItemsQuantity(std::span<const std::uint16_t> ids,
                                    std::vector<Core::ItemQuantity>& quantities) override;
    int FindItemQuantity(int id) override;
    bool TrySpendInventoryItems(const std::map<std::uint16_t, int>& items) override;
    bool TryAddItemToMainInventory(Core::Items::ItemData* item, int quantity) override;
    // False without a free main slot for the result; otherwise spends the ingredients.
    bool TryCraftItem(const std::map<std::uint16_t, int>& ingredients) override;
    bool TryAddItemsToMainInventory(std::span<const Core::ItemAmount> items) override;

    bool TryGetBlockInPosition(const glm::ivec3& cell, Core::Worlds::IHittableItem*& hitItem) override;
    bool TryPlaceBlock(Core::Items::BlockData* blockData) override;
    // At the equipment's preview, when every cell it would fill is free of occupants and
    // of the player.
    bool TryPlaceThing(Core::Items::ThingItemData* thingData) override;
    void DestroyBlockAt(const glm::ivec3& cell, int itemId) override;

    void ApplyStatBonus(const Core::Players::Stats::PlayerStatBonusModel& bonus) override;
    void TakeDamage(float damage) override;
    void PushBackFrom(const Engine::Transform& target) override;
    void Sleep(int dayPeriod) override;
    int GetDigDamage(Core::Worlds::IHittableItem* item) override;
    float GetAttackDamage() override;
    // Uses the selected quick-bar item (a block is placed at the aim); nothing with an empty hand.
    void UseEquippedItem() override;

    // Ignored while a respawn or sleep runs.
    void RespawnAtPoint(const glm::vec3& point);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Engine::GameObject* DudeObject() const override { return gameObject(); }

private:
    // Puts the avatar there at once, out of any geometry it would start inside.
    void MoveTo(const glm::vec3& position);
    void HandleDeath();
    void HandleItemSelected(const Core::Items::ItemData* item);
    Engine::Task RespawnSequence(glm::vec3 point);
    Engine::Task SleepSequence(int dayPeriod);
    Engine::Task FadeOutSequence();
    void BeginSequence();

    Engine::Event<glm::ivec3> _onPlaceBlock;
    Engine::Event<glm::ivec3, int> _onDestroyBlock;
    Core::Players::IPlayerStatsController* _stats = nullptr;
    Core::Players::IDudeInput* _input = nullptr;
    Engine::Camera* _viewPoint = nullptr;
    Core::Utils::GridOrientationType _orientation = Core::Utils::GridOrientationType::Forward;
    glm::vec3 _spawnPosition{0.0f};
    glm::vec3 _respawnPosition{0.0f};
    Core::Worlds::IPlayerWorld* _world = nullptr;
    bool _isRespawning = false;
    Engine::Subscription _death;
    Engine::Subscription _respawnPoint;
    Engine::Subscription _itemSelected;
    const Core::Items::ItemData* _selectedItem = nullptr;
};

}  // namespace Tolvarin::Player
