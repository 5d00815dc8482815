// Fills a loaded world with everything that is not a block: the placed things of
// its records, its island characters, the special chests of this load and its
// enemies. Keeps the things by item id, creates the things the player places,
// frees the cells of destroyed ones, and hands their records to the save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Characters/CharacterEntity.h"
#include "Scripts/Core/Things/ThingsCollection.h"

namespace Tolvarin::Core::Items {
class ItemData;
class ThingItemData;
}  // namespace Tolvarin::Core::Items
namespace Tolvarin::Core::Characters {
class CharacterData;
class NpcController;
}  // namespace Tolvarin::Core::Characters
namespace Tolvarin::Core::Worlds {
class World;
class WorldModel;
}  // namespace Tolvarin::Core::Worlds

namespace Tolvarin::Core::Things {

class IEnemyPopulation;
class SpecialChestSpawner;

class EnvironmentController : public Engine::Component {
public:
    using SaveRecord = Persistence::SaveModels::IslandThingSaveModel;

    // Editor-set; each is made beside the world when left empty.
    Engine::Transform* _thingsParent = nullptr;
    Characters::NpcController* _npcController = nullptr;
    SpecialChestSpawner* _specialChestSpawner = nullptr;
    IEnemyPopulation* _enemyController = nullptr;  // optional

    // Called by World::Load once the chunks exist: things, characters, special chests, enemies.
    void Generate(Worlds::World& world, const Worlds::WorldModel& model);
    // A thing the player places: saved from now on with status 0 and no text.
    bool TryCreateThing(const Items::ThingItemData* thingData, glm::ivec3 cell, glm::quat rotation);
    ItemEntityCollection& FindThings(const Items::ItemData* data);
    ItemEntityCollection& FindThings(int itemId) { return _things.Find(itemId); }
    bool TryFindNpc(const Characters::CharacterData* data, Characters::CharacterEntity*& entity) const;
    std::vector<SaveRecord> GetCurrentWorldThingsSave();
    void RespawnEnemies();

    ThingsCollection& Things() { return _things; }
    Characters::NpcEntityCollection& Npcs() { return _npcEntities; }
    Worlds::World* World() const { return _world; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Placed {
        std::unique_ptr<Worlds::ThingModel> Model;
        Engine::Subscription OnDestroyed;
    };

    Worlds::ThingModel* Spawn(const Items::ThingItemData& data, std::optional<SaveRecord> record, glm::ivec3 cell,
                              glm::quat rotation, bool logRefusal);
    Worlds::ThingModel* Keep(std::unique_ptr<Worlds::ThingModel> model);
    void OnThingDestroyed(Worlds::ThingModel& model);
    const Items::ThingItemData* FindThingById(std::uint16_t id) const;
    Engine::Transform* ThingsParent();
    void Forget();

    Worlds::World* _world = nullptr;
    ThingsCollection _things;
    Characters::NpcEntityCollection _npcEntities;
    std::vector<Placed> _placed;
    std::vector<std::unique_ptr<Worlds::ThingModel>> _retired;  // answered their last hit this frame
    Engine::Subscription _thingsReport;
    Engine::Subscription _charactersReport;
};

}  // namespace Tolvarin::Core::Things
