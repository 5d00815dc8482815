/*
 * Fills a world with enemies from spawn rules and keeps track of those alive. Generate clears the
 * old set, groups the rules by habitat, and for an enemy wanted picks a chunk at the right
 * distance, then a cell, and hands that to TryCreate. A spawned enemy is recorded twice, in
 * _registered with its event subscriptions and in _enemiesById for lookups, so additions and
 * removals have to touch both. After that the enemies' own events drive the work: a death removes
 * the enemy and tells the game, a block break removes the blocks and drops their items.
 */
#include "Scripts/Game/Enemies/EnemyController.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Enemies/BaseEnemyEntity.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/GameEvents/GameEvents.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Core/Utils/SceneObjectExtensions.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Enemies {

using namespace Core::Enemies;
using Core::Worlds::Data::IslandEnemySpawnData;
using Vastel::Common::Utils::MorlRandom;

EnemyController::EnemyController() = default;
EnemyController::~EnemyController() = default;

void EnemyController::Awake() {
    // With no hub or settings the fields keep their earlier values until SetWorldShape supplies
    // them.
    if (auto* hub = GameHub::One(); hub && hub->WorldSettings()) {
        _waterHeight = static_cast<float>(hub->WorldSettings()->WaterHeight());
        _worldBounds = hub->WorldSettings()->WorldBounds();
    }
    _report = Engine::StateReport::Add("enemies", [this] {
        nlohmann::json list = nlohmann::json::array();
        for (BaseEnemyEntity* enemy : GetAll()) {
            const glm::vec3 p = enemy->transform().position();
            const EnemyData* data = enemy->Data();
            list.push_back({{"id", enemy->Id()},
                            {"kind", data ? data->name() : std::string()},
                            {"position", {p.x, p.y, p.z}},
                            {"health", enemy->Health()},
                            {"state", enemy->StateName()}});
        }
        return list;
    });
}

void EnemyController::OnDestroy() {
    // The subscriptions and the report callback capture this, so both must end here.
    _registered.clear();
    _report.Reset();
}

// TryCreate passes these values to an enemy's Init, so they have to be set before Generate.
void EnemyController::SetWorldShape(float waterHeight, const Engine::Bounds& worldBounds) {
    _waterHeight = waterHeight;
    _worldBounds = worldBounds;
}

// Records go before the objects, so neither list is left with a pointer to a destroyed enemy.
// Counting down keeps the indices valid even if a child leaves its parent as it is destroyed.
void EnemyController::Clear() {
    _registered.clear();
    _enemiesById.clear();
    for (int i = transform().childCount() - 1; i >= 0; --i) Engine::Destroy(transform().GetChild(i)->gameObject());
}

void EnemyController::Generate(Core::Worlds::World* world, const std::vector<IslandEnemySpawnData>& enemies,
                               glm::vec3 dudePosition) {
    // Runs before the null check, so Generate with no world just removes the old enemies.
    Clear();
    _world = world;
    if (!_world) return;
    // Groups by habitat, in order of first appearance.
    std::vector<std::pair<EnemyType, std::vector<const IslandEnemySpawnData*>>> groups;
    for (const IslandEnemySpawnData& setup : enemies) {
        if (!setup.EnemyData) {
            Engine::Log::Warning("Enemy spawn rule without an enemy kind is skipped");
            continue;
        }
        const EnemyType type = setup.EnemyData->Type;
        auto it = std::find_if(groups.begin(), groups.end(), [type](const auto& g) { return g.first == type; });
        if (it == groups.end()) it = groups.insert(groups.end(), {type, {}});
        // The groups hold pointers into the caller's list, which outlives them. Rules of types A,
        // B, A become two groups, A with two rules and B with one, and A is spawned first.
        it->second.push_back(&setup);
    }
    for (const auto& [type, group] : groups) {
        if (type == EnemyType::Aquatic) SpawnAquatic(group, dudePosition);
        else SpawnLand(group, dudePosition);
    }
}

// Land rules take chunks above height 0, aquatic ones those at exactly 0. The distance runs from
// the chunk's origin, so a cell inside the chunk can be nearer than the minimum; that is why the
// finders test the chosen cell again with KeepOut.
std::vector<glm::ivec3> EnemyController::Candidates(bool aquatic, const IslandEnemySpawnData& setup,
                                                    glm::vec3 dudePosition) const {
    std::vector<glm::ivec3> out;
    for (const glm::ivec3& chunk : _world->FindAvailableChunks()) {
        if (aquatic ? chunk.y != 0 : chunk.y <= 0) continue;
        const float d = glm::distance(glm::vec3(chunk), dudePosition);
        // Both ends of the band are outside it.
        if (d > setup.SpawnRange.Min && d < setup.SpawnRange.Max) out.push_back(chunk);
    }
    return out;
}

// The tries of one rule share a candidate list that shrinks as they go: a count of 5 with 3
// candidates gives at most 3 enemies. The next rule starts with a fresh list, so two rules may use
// the same chunk.
void EnemyController::SpawnLand(const std::vector<const IslandEnemySpawnData*>& group, glm::vec3 dudePosition) {
    for (const IslandEnemySpawnData* setup : group) {
        const int count = MorlRandom::IntRange(setup->SpawnCountRange);
        std::vector<glm::ivec3> candidates = Candidates(false, *setup, dudePosition);
        const KeepOut keepOut{dudePosition, setup->SpawnRange.Min};
        for (int i = 0; i < count; ++i) {
            glm::ivec3 cell;
            if (TryFindLandCell(candidates, keepOut, cell)) TryCreate(*setup->EnemyData, cell);
        }
    }
}

// Unlike on land, the list stays whole, so several enemies of a rule may share a chunk. A failed
// try is not repeated, which makes the count an upper limit.
void EnemyController::SpawnAquatic(const std::vector<const IslandEnemySpawnData*>& group, glm::vec3 dudePosition) {
    for (const IslandEnemySpawnData* setup : group) {
        const int count = MorlRandom::IntRange(setup->SpawnCountRange);
        const std::vector<glm::ivec3> candidates = Candidates(true, *setup, dudePosition);
        const KeepOut keepOut{dudePosition, setup->SpawnRange.Min};
        for (int i = 0; i < count; ++i) {
            glm::ivec3 cell;
            if (TryFindAquaticCell(candidates, keepOut, cell)) TryCreate(*setup->EnemyData, cell);
        }
    }
}

bool EnemyController::IsEmpty(glm::ivec3 cell) const {
    Core::Worlds::IHittableItem* item = nullptr;
    return !_world->TryGetBlockInPosition(cell, item);
}

// With a radius of 20, a chunk origin 21 blocks west of the player passes the band, but a cell 5
// blocks further east is 16 away and is refused.
bool EnemyController::KeepOut::Allows(glm::ivec3 cell) const {
    return glm::distance(glm::vec3(cell), player) > radius;
}

// On false, cell may still hold a refused position and must not be used.
bool EnemyController::TryFindLandCell(std::vector<glm::ivec3>& candidates, const KeepOut& keepOut, glm::ivec3& cell) const {
    // Each chunk is tried once, so the enemies of a rule stand in different chunks.
    while (!candidates.empty()) {
        const int index = MorlRandom::Index(static_cast<int>(candidates.size()));
        const glm::ivec3 chunk = candidates[static_cast<std::size_t>(index)];
        candidates.erase(candidates.begin() + index);
        if (TryLandChunk(chunk, cell) && keepOut.Allows(cell)) return true;
    }
    return false;
}

// Tries one random column. Its bottom must be filled, and the scan climbs to the first gap, which
// may lie under an overhang; a column filled to the top fails.
bool EnemyController::TryLandChunk(glm::ivec3 origin, glm::ivec3& cell) const {
    Core::Worlds::WorldChunk* chunk = nullptr;
    if (!_world->TryGetChunkByBlockPosition(origin, false, chunk) || !chunk) return false;
    const glm::ivec3 dim = _world->WorldSettings().ChunkDimension;
    const int x = MorlRandom::Int(0, dim.x);
    const int z = MorlRandom::Int(0, dim.z);
    if (dim.y < 2 || IsEmpty(origin + glm::ivec3(x, 0, z))) return false;
    for (int y = 1; y < dim.y; ++y) {
        if (!IsEmpty(origin + glm::ivec3(x, y, z))) continue;
        Core::Worlds::IHittableItem* below = nullptr;
        _world->TryGetBlockInPosition(origin + glm::ivec3(x, y - 1, z), below);
        Core::Worlds::BlockModel* block = nullptr;
        // An enemy stands inside a plant, on top of anything solid.
        const bool inside = below && below->IsBlock(block) && block && block->Data && !block->Data->IsSolid;
        // With solid blocks at y 0 to 3 the gap at 4 is taken; if the block at 3 is a plant, the
        // cell is 3. A block whose data is missing counts as solid.
        cell = origin + glm::ivec3(x, inside ? y - 1 : y, z);
        // NOTE: a land enemy at the water line would be sent home every frame and never move.
        return static_cast<float>(cell.y) > _waterHeight + LandEnemyWaterMargin;
    }
    return false;
}

// Draws one random chunk. If the world holds it, its top layer is searched, lowest x first and
// then lowest z, for an empty cell with empty neighbours along x; with a width of 16 that means x
// from 1 to 14.
bool EnemyController::TryFindAquaticCell(const std::vector<glm::ivec3>& candidates, const KeepOut& keepOut,
                                         glm::ivec3& cell) const {
    if (candidates.empty()) return false;
    const glm::ivec3 p = candidates[static_cast<std::size_t>(MorlRandom::Index(static_cast<int>(candidates.size())))];
    const glm::ivec3 dim = _world->WorldSettings().ChunkDimension;
    Core::Worlds::WorldChunk* chunk = nullptr;
    // With no chunk to look into, a random cell at the origin's own height is taken, and nothing
    // but the distance is tested.
    if (!_world->TryGetChunkByBlockPosition(p, false, chunk) || !chunk) {
        cell = p + glm::ivec3(MorlRandom::Int(0, dim.x), 0, MorlRandom::Int(0, dim.z));
        return keepOut.Allows(cell);
    }
    const int y = dim.y - 1;
    for (int x = 0; x < dim.x; ++x) {
        for (int z = 0; z < dim.z; ++z) {
            // NOTE: both x-neighbours must lie in the same row; the row's ends have only one.
            if (x == 0 || x == dim.x - 1) continue;
            if (!keepOut.Allows(p + glm::ivec3(x, y, z))) continue;
            if (IsEmpty(p + glm::ivec3(x, y, z)) && IsEmpty(p + glm::ivec3(x - 1, y, z)) && IsEmpty(p + glm::ivec3(x + 1, y, z))) {
                cell = p + glm::ivec3(x, y, z);
                return true;
            }
        }
    }
    return false;
}

// Exceptions are caught here, so a bad template costs one enemy and a log line while the rest
// still spawn.
void EnemyController::TryCreate(const EnemyData& data, glm::ivec3 cell) {
    try {
        if (!Engine::Prefabs::Has(data.EnemyTemplate))
            throw std::runtime_error("no template \"" + data.EnemyTemplate + "\" for " + data.assetPath());
        // Parenting to this object is what lets Clear find the enemy later.
        Engine::GameObject* go = Engine::Prefabs::Instantiate(data.EnemyTemplate, &transform());
        auto* enemy = go ? go->GetComponent<BaseEnemyEntity>() : nullptr;
        if (!enemy) {
            if (go) Engine::Destroy(go);
            throw std::runtime_error("template \"" + data.EnemyTemplate + "\" has no enemy");
        }
        enemy->Init(&data, glm::vec3(cell), _waterHeight, _worldBounds);
        auto entry = std::make_unique<Registered>();
        entry->enemy = enemy;
        entry->death = enemy->OnDeathEvent.Subscribe([this](BaseEnemyEntity* e) { OnEnemyDeath(e); });
        entry->blocks = enemy->OnBlocksDestroyEvent.Subscribe([this](const std::vector<glm::ivec3>& cells) { OnBlocksDestroy(cells); });
        _registered.push_back(std::move(entry));
        // Keyed by the data's Id while OnEnemyDeath looks up by the enemy's own Id, so the two
        // must agree or a dead enemy stays listed.
        auto& collection = _enemiesById[data.Id];
        if (!collection) collection = std::make_unique<EnemyEntityCollection>();
        collection->Add(enemy);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Failed to spawn enemies. Exception: ") + e.what());
    }
}

void EnemyController::OnEnemyDeath(BaseEnemyEntity* enemy) {
    // Listeners are told first, while the enemy is still in both records.
    if (auto* events = GameHub::FindEvents(); events && events->EnemyDefeatedEvent) events->EnemyDefeatedEvent->Notify(enemy->Data());
    std::erase_if(_registered, [enemy](const std::unique_ptr<Registered>& r) { return r->enemy == enemy; });
    if (auto it = _enemiesById.find(enemy->Id()); it != _enemiesById.end()) it->second->TryRemove(enemy);
}

void EnemyController::OnBlocksDestroy(const std::vector<glm::ivec3>& cells) {
    if (!_world) return;
    const glm::vec3 centre = Core::Worlds::Visuals::BlockSettings().Center;
    for (const glm::ivec3& cell : cells) {
        Core::Worlds::IHittableItem* item = nullptr;
        Core::Worlds::BlockModel* block = nullptr;
        // The ground below the world reports a block without an occupant: it stays.
        if (!_world->TryGetBlockInPosition(cell, item) || !item || !item->IsBlock(block) || !block) continue;
        // Read before RemoveBlock, so the drop does not depend on the block model outliving the
        // removal.
        const Core::Items::BlockData* data = block->Data;
        _world->RemoveBlock(cell);
        if (data) data->DropItemsAt(glm::vec3(cell) + centre, 1.0f);
    }
}

Core::Enemies::EnemyEntityCollection& EnemyController::Find(int itemId) {
    auto it = _enemiesById.find(itemId);
    // An unknown id gets the shared empty collection, so callers need no null check but must not
    // add to it.
    return it != _enemiesById.end() ? *it->second : _emptyList;
}

void EnemyController::Respawn() {
    // Enemies that have died are no longer registered, so this brings back none of them.
    for (const auto& r : _registered) r->enemy->Respawn();
}

std::vector<BaseEnemyEntity*> EnemyController::GetAll() const {
    std::vector<BaseEnemyEntity*> all;
    for (const auto& [id, collection] : _enemiesById)
        for (BaseEnemyEntity* enemy : collection->GetAll()) all.push_back(enemy);
    return all;
}

}  // namespace Tolvarin::Game::Enemies
