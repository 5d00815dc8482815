// An island's enemies: places them around the player's saved position when the
// world is populated (land kinds on the island, sharks at the sea's surface),
// keeps the living ones by kind, reports each death, breaks the blocks a golem's
// strong attack hits, sends every enemy back to its spawn point on request, and
// reports "enemies" in the state snapshot.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Core/Enemies/EnemyEntityCollection.h"
#include "Scripts/Core/Things/IEnemyPopulation.h"
#include "Scripts/Core/Worlds/Data/IslandEnemySpawnData.h"

namespace Tolvarin::Core::Worlds { class World; }
namespace Tolvarin::Core::Enemies { class BaseEnemyEntity; }

namespace Tolvarin::Game::Enemies {

class EnemyController : public Engine::Component, public Core::Things::IEnemyPopulation {
public:
    // Land enemies live above the water line by this much (they go home below it).
    static constexpr float LandEnemyWaterMargin = 0.7f;

    EnemyController();
    ~EnemyController() override;

    // Replaces every enemy by a new population around the player's position.
    void Generate(Core::Worlds::World* world, const std::vector<Core::Worlds::Data::IslandEnemySpawnData>& enemies,
                  glm::vec3 dudePosition);
    // The world's population calls these at load and when the player respawns.
    void Generate(Core::Worlds::World& world, const std::vector<Core::Worlds::Data::IslandEnemySpawnData>& spawns,
                  glm::vec3 playerPosition) override {
        Generate(&world, spawns, playerPosition);
    }
    void RespawnEnemies() override { Respawn(); }
    // The living enemies of a kind (by its Id), or the shared empty collection.
    Core::Enemies::EnemyEntityCollection& Find(int itemId);
    void Respawn();
    // Every living enemy, kind by kind.
    std::vector<Core::Enemies::BaseEnemyEntity*> GetAll() const;

    // The water line and world box the enemies live by; from the hub unless set.
    void SetWorldShape(float waterHeight, const Engine::Bounds& worldBounds);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Registered {
        Core::Enemies::BaseEnemyEntity* enemy;
        Engine::Subscription death;
        Engine::Subscription blocks;
    };

    // The band is measured to a chunk's corner, so a cell inside a candidate chunk can
    // still stand nearer than the band's near end; such a cell is refused.
    struct KeepOut {
        glm::vec3 player;
        float radius;
        bool Allows(glm::ivec3 cell) const;
    };

    void Clear();
    void SpawnLand(const std::vector<const Core::Worlds::Data::IslandEnemySpawnData*>& group, glm::vec3 dudePosition);
    void SpawnAquatic(const std::vector<const Core::Worlds::Data::IslandEnemySpawnData*>& group, glm::vec3 dudePosition);
    std::vector<glm::ivec3> Candidates(bool aquatic, const Core::Worlds::Data::IslandEnemySpawnData& setup,
                                       glm::vec3 dudePosition) const;
    bool TryFindLandCell(std::vector<glm::ivec3>& candidates, const KeepOut& keepOut, glm::ivec3& cell) const;
    bool TryLandChunk(glm::ivec3 chunk, glm::ivec3& cell) const;
    bool TryFindAquaticCell(const std::vector<glm::ivec3>& candidates, const KeepOut& keepOut, glm::ivec3& cell) const;
    bool IsEmpty(glm::ivec3 cell) const;
    // One enemy; a failure is logged and spawning goes on with the next.
    void TryCreate(const Core::Enemies::EnemyData& data, glm::ivec3 cell);
    void OnEnemyDeath(Core::Enemies::BaseEnemyEntity* enemy);
    void OnBlocksDestroy(const std::vector<glm::ivec3>& cells);

    Core::Worlds::World* _world = nullptr;
    std::map<int, std::unique_ptr<Core::Enemies::EnemyEntityCollection>> _enemiesById;
    Core::Enemies::EnemyEntityCollection _emptyList;
    std::vector<std::unique_ptr<Registered>> _registered;
    float _waterHeight = 0.0f;
    Engine::Bounds _worldBounds;
    Engine::Subscription _report;
};

}  // namespace Tolvarin::Game::Enemies
