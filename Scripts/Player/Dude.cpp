/*
 * Ties one player avatar to its sibling components, the world and the game hub. Most outside calls
 * are passed on to the inventory, stats, aim or equipment component, with a neutral answer when
 * that component is absent. Death, the respawn check in LateUpdate and sleep run as coroutines
 * that share _isRespawning: BeginSequence sets it, the end of FadeOutSequence clears it, and in
 * between new sequences and damage are refused. Placing things depends on the equipment's preview,
 * which itself reads the aim through Hit.
 */
#include "Scripts/Player/Dude.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Shader.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/IPlayerWorld.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"
#include "Scripts/Player/Equipment/CenterEquipmentPart.h"
#include "Scripts/Player/Equipment/PlayerAnimationController.h"
#include "Scripts/Player/Equipment/PlayerEquipmentController.h"
#include "Scripts/Player/PlayerInteractController.h"
#include "Scripts/Player/PlayerMovementController.h"

namespace Tolvarin::Player {

namespace {
Core::GameEvents::AllGameEventsData* Events() { return Game::GameHub::FindEvents(); }
}  // namespace

// References set in the editor win; the lookups only fill the empty ones. The order matters
// further down: _inventory is needed to reach the quick bar, and _equipment must be found before
// HandleItemSelected runs, because that equips at once.
void Dude::Awake() {
    _stats = GetComponent<Core::Players::IPlayerStatsController>();
    if (!_collider) _collider = GetComponent<Engine::CharacterController>();
    if (!_movement) _movement = GetComponent<PlayerMovementController>();
    if (!_interactController) _interactController = GetComponent<PlayerInteractController>();
    if (!_inventory) _inventory = GetComponent<InventorySystem>();
    if (!_animationController) _animationController = GetComponent<PlayerAnimationController>();
    if (!_equipment) _equipment = GetComponentInChildren<PlayerEquipmentController>(true);
    if (auto* quickBar = _inventory ? _inventory->QuickBarInventory() : nullptr) {
        _itemSelected = quickBar->OnItemSelectedEvent.Subscribe([this](const Core::Items::ItemData* item) { HandleItemSelected(item); });
        // The bar announced its loaded selection before the avatar woke.
        Corvane::Stockroom::InventoryItem selected;
        // The returned bool is not needed: selected.Data goes on either way, and a null there
        // empties the hand.
        quickBar->TryGetSelectedItem(selected);
        HandleItemSelected(selected.Data);
    }
    if (auto* events = Events(); events && events->SetPlayerRespawnEvent) {
        // Copies the position when the event arrives, so a point that moves later is not followed,
        // and a null point keeps the previous one. OnDisable leaves this subscription alone,
        // unlike the death one.
        _respawnPoint = events->SetPlayerRespawnEvent->Subscribe(this, [this](Engine::Transform* const& point) {
            if (point) _respawnPosition = point->position();
        });
    }
}

// Needs _stats from Awake. The subscription lasts until OnDisable, so a disabled avatar does not
// answer zero health.
void Dude::OnEnable() {
    if (_stats) _death = _stats->Health().OnZeroHealthEvent.Subscribe([this] { HandleDeath(); });
}

void Dude::OnDisable() { _death.Reset(); }

Core::Players::PlayerInteractHit Dude::Hit() const {
    return _interactController ? _interactController->Hit : Core::Players::PlayerInteractHit{};
}

glm::vec3 Dude::Position() const { return transform().position(); }

// Reads _spawnPosition as it stands at this moment, so SetSpawnPosition has to come first; a later
// change does not move the avatar.
void Dude::SetWorld(Core::Worlds::IPlayerWorld* world, Engine::Camera* viewPoint) {
    _world = world;
    _viewPoint = viewPoint;
    // Saved positions are cell corners: a capsule put there straddles four cells.
    glm::vec3 spawn = _spawnPosition;
    // Floor rather than truncation keeps negative positions in their own cell: -3.2 becomes -4 and
    // then -3.5, while 12.0 becomes 12.5. The height is left as saved.
    spawn.x = std::floor(spawn.x) + 0.5f;
    spawn.z = std::floor(spawn.z) + 0.5f;
    MoveTo(spawn);
}

void Dude::MoveTo(const glm::vec3& position) {
    transform().SetPosition(position);
    // Physics has to learn the new position before the Move below, or the collider would be
    // resolved against the place it just left.
    Engine::Physics::SyncTransforms();
    if (_collider) _collider->Move(glm::vec3(0.0f));  // leaves any block it starts inside
    if (_movement) _movement->ResetJump(0.0f);
}

void Dude::SaveInventory() {
    if (_inventory) _inventory->Save();
}

void Dude::FindInventoryItemsQuantity(std::span<const std::uint16_t> ids, std::vector<Core::ItemQuantity>& quantities) {
    // Drops entries from an earlier call, since the vector belongs to the caller. Without an
    // inventory, ids 4 and 9 give (4, 0) and (9, 0), so the caller still finds one entry per id.
    quantities.clear();
    if (_inventory) quantities = _inventory->FindItemsQuantityById({ids.begin(), ids.end()});
    else for (std::uint16_t id : ids) quantities.emplace_back(id, 0);
}

int Dude::FindItemQuantity(int id) { return _inventory ? _inventory->CalculateItemQuantityInInventories(id) : 0; }

bool Dude::TrySpendInventoryItems(const std::map<std::uint16_t, int>& items) {
    return _inventory && _inventory->TrySpendItems(items);
}

bool Dude::TryAddItemToMainInventory(Core::Items::ItemData* item, int quantity) {
    return _inventory && _inventory->TryAddItemToMainInventory(item, quantity);
}

// Only pays for the craft; the result is not added here. The free slot is checked before spending,
// so a full inventory costs no ingredients. A slot that the spending itself would empty does not
// count.
bool Dude::TryCraftItem(const std::map<std::uint16_t, int>& ingredients) {
    if (!_inventory || !_inventory->MainInventory() || _inventory->MainInventory()->NumberOfFreeSlots() <= 0) return false;
    return _inventory->TrySpendItems(ingredients);
}

bool Dude::TryAddItemsToMainInventory(std::span<const Core::ItemAmount> items) {
    return _inventory && _inventory->TryAddItemsToMainInventory({items.begin(), items.end()});
}

void Dude::UseEquippedItem() {
    auto* quickBar = _inventory ? _inventory->QuickBarInventory() : nullptr;
    Corvane::Stockroom::InventoryItem selected;
    // The lookup fills selected before it is spent and stops the call when nothing is selected.
    // Whether the spending worked is not reported.
    if (quickBar && quickBar->TryGetSelectedItem(selected)) quickBar->TrySpendSelectedItem(selected);
}

bool Dude::TryGetBlockInPosition(const glm::ivec3& cell, Core::Worlds::IHittableItem*& hitItem) {
    // Cleared first, so the caller never reads a stale item when there is no world.
    hitItem = nullptr;
    return _world && _world->TryGetBlockInPosition(cell, hitItem);
}

bool Dude::TryPlaceBlock(Core::Items::BlockData* blockData) {
    Core::Players::PlayerInteractHit hit = Hit();
    if (!hit.Success || !_world) return false;
    // Without a collider there are no bounds to compare, and this test is skipped.
    if (_collider && hit.IsInPlayerBounds(_collider->bounds())) return false;
    // The facing is the one LateUpdate last computed, not one taken from the hit.
    if (!_world->TryCreatePlayerBlock(blockData, _orientation, hit.PlacePosition, false)) return false;
    // Listeners hear only of blocks the world accepted.
    _onPlaceBlock.Invoke(hit.PlacePosition);
    return true;
}

bool Dude::TryPlaceThing(Core::Items::ThingItemData* thingData) {
    Core::Players::PlayerInteractHit hit = Hit();
    if (!thingData || !hit.Success || !_world) return false;
    const Engine::Bounds bounds = _collider ? _collider->bounds() : Engine::Bounds{};
    if (_collider && hit.IsInPlayerBounds(bounds)) return false;
    Core::Worlds::ItemVisual* preview = nullptr;
    // The short-circuit order matters: preview is read only after TryGetEquippedItem has filled
    // it. The id must match because the preview's own cells and pose are used below. The call also
    // fails when the preview last found itself blocked, but that answer may be older than this
    // hit, so the cells are tested again.
    if (!_equipment || !_equipment->TryGetEquippedItem(preview) || preview->ItemId != thingData->Id) return false;
    // Every cell the thing would fill, not only the place cell: a bed must not be put
    // around the player or through a wall.
    if (CenterEquipmentPart::IsAnyCellBlocked(*this, hit, preview->GetOccupiedGridPositions(), _collider ? &bounds : nullptr))
        return false;
    // Taken from the preview and not from hit.PlacePosition, because the preview is shifted by its
    // facing: with the default offsets, place cell (4, 10, 7) facing Right gives (4, 10, 8).
    const glm::ivec3 cell = Tolvarin::Utils::CoordHelper::FloorToVector3Int(preview->transform().position());
    return _world->TryCreateEnvironmentThing(thingData, cell, preview->transform().rotation());
}

void Dude::HandleItemSelected(const Core::Items::ItemData* item) {
    // Stored even without an equipment controller, so SelectedItem keeps answering.
    _selectedItem = item;
    if (_equipment) _equipment->Equip(item);
}

void Dude::DestroyBlockAt(const glm::ivec3& cell, int itemId) {
    if (_world) _world->RemoveBlock(cell);
    // Raised after the removal, and also without a world. The id comes from the caller, since the
    // cell may no longer be able to tell it.
    _onDestroyBlock.Invoke(cell, itemId);
}

void Dude::ApplyStatBonus(const Core::Players::Stats::PlayerStatBonusModel& bonus) {
    if (_stats) _stats->ApplyBonus(bonus);
}

void Dude::TakeDamage(float damage) {
    // Ignoring damage during a sequence keeps a second death from starting while the avatar is
    // being moved and restored.
    if (_isRespawning || !_stats) return;
    _stats->ReduceHealth(damage);
}

void Dude::PushBackFrom(const Engine::Transform& target) {
    // Pushes along the target's own facing, not along the line from the target to the player.
    if (_movement) _movement->Push(target.forward());
}

// Without stats a dig still does 1 damage, as an attack does below.
int Dude::GetDigDamage(Core::Worlds::IHittableItem* item) { return _stats ? _stats->GetDigDamage(item) : 1; }

float Dude::GetAttackDamage() { return _stats ? _stats->GetAttackDamage() : 1.0f; }

void Dude::LateUpdate() {
    glm::vec3 p = Position();
    Engine::Shader::SetGlobalVector("_PlayerPos", glm::vec4(p, 0.0f));
    glm::vec3 point;
    // ShouldRespawn has to write point whenever it returns true, as it starts without a value.
    // This may ask again in every frame of a running sequence; RespawnAtPoint ignores the repeats.
    if (_stats && _stats->ShouldRespawn(p, point)) {
        // A point within 0.00001 of the origin counts as none given: (0, 0, 0) falls back to
        // _respawnPosition, while (0, 64, 0) has a squared length of 4096 and is used.
        RespawnAtPoint(glm::dot(point, point) < 1e-10f ? _respawnPosition : point);
    }
    glm::vec3 forward = transform().forward();
    // The height is dropped so that pitch does not affect the facing.
    _orientation = Tolvarin::Utils::CoordHelper::CalculateOrientationFromDirection({forward.x, 0.0f, forward.z});
    if (_animationController)
        _animationController->UpdateInteractAnim(_input && (_input->Attack() || _input->IsHand() || _input->IsHandHold()));
}

// The drop comes before RespawnAtPoint, which may take the avatar away from the place of death.
void Dude::HandleDeath() {
    // The quick bar keeps its items.
    if (auto* main = _inventory ? _inventory->MainInventory() : nullptr) main->DropAllItems();
    RespawnAtPoint(_respawnPosition);
}

void Dude::RespawnAtPoint(const glm::vec3& point) {
    if (_isRespawning) return;
    StartTask(RespawnSequence(point));
}

void Dude::Sleep(int dayPeriod) {
    if (_isRespawning) return;
    StartTask(SleepSequence(dayPeriod));
}

// Each sequence that calls this must end by awaiting FadeOutSequence; otherwise input stays off
// and later damage, respawns and sleep stay refused.
void Dude::BeginSequence() {
    _isRespawning = true;
    // Neither the fall into the respawn point nor one in the dark may hurt.
    if (_movement) _movement->SetFallDamageSuppressed(true);
    if (_input) _input->Disable();
}

// Takes the point by value because the coroutine outlives the call: a reference could dangle after
// the first suspension.
Engine::Task Dude::RespawnSequence(glm::vec3 point) {
    BeginSequence();
    auto* hub = Game::GameHub::One();
    if (hub) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::Respawn);
    if (hub) co_await hub->ScreenEffect().FadeIn();
    // Enemies, position and stats change between the two fades, so the jump is not seen. Without a
    // hub the same steps run with no fade to wait for.
    if (_world) _world->RespawnEnemies();
    MoveTo(point);
    if (_stats) _stats->SetRespawnValue();
    co_await Engine::WaitForSeconds{0.5f};
    co_await FadeOutSequence();
}

Engine::Task Dude::SleepSequence(int dayPeriod) {
    BeginSequence();
    auto* hub = Game::GameHub::One();
    if (hub) co_await hub->ScreenEffect().FadeIn();
    // Announced between the fades, so the change of light is hidden. Unlike a respawn, sleep
    // neither moves the avatar nor touches its stats.
    if (auto* events = Events(); events && events->DayPeriodSetEvent) events->DayPeriodSetEvent->Notify(dayPeriod);
    co_await Engine::WaitForSeconds{0.5f};
    co_await FadeOutSequence();
}

// Shared tail of both sequences. Control returns before the fade so the player can act as the view
// clears, while damage and falls stay harmless until the fade has ended.
Engine::Task Dude::FadeOutSequence() {
    if (_input) _input->Enable();
    auto* hub = Game::GameHub::One();
    if (hub) co_await hub->ScreenEffect().FadeOut();
    if (_movement) _movement->SetFallDamageSuppressed(false);
    _isRespawning = false;
}

}  // namespace Tolvarin::Player
