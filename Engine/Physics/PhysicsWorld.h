// The physics of one runtime: the enabled colliders, the solid-cell grids, an
// optional floor, the trigger contacts, and the queries over all of them.
// The world of the running runtime is created on first use and checks trigger
// contacts at the start of every frame, before the components update.
#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/ShapeMath.h"

namespace Engine {

class Collider;
class GameObject;
class ISolidCellSource;
class Runtime;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a ray met. A hit on a solid cell or the floor has no collider and names the
// cell (the floor's cells are those below its height).
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    bool hasCell = false;
    glm::ivec3 cell{0};
    int layer = 0;
};

// What a moving capsule met first.
struct SweepHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    Collider* collider = nullptr;  // null for cells and the floor
};

class PhysicsWorld {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running runtime (a fresh one for each new runtime).
    static PhysicsWorld& Current();

    // --- Solid geometry without colliders
    // The source must stay alive until it is removed.
    void AddCellSource(const ISolidCellSource* source, int layer);
    void RemoveCellSource(const ISolidCellSource* source);
    // Everything below the height is solid ground on the layer.
    void SetFloor(float height, int layer);
    void ClearFloor() { _hasFloor = false; }
    bool hasFloor() const { return _hasFloor; }

    bool queriesHitTriggers = true;

    // --- Queries
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = LayerMask::All,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every collider, cell grid and floor the ray meets (each once, at its nearest
    // point); the nearest ones when the buffer is short, in order of distance.
    int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = LayerMask::All,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Solid cells and the floor count, as do colliders.
    bool CheckSphere(const glm::vec3& centre, float radius, int layerMask = LayerMask::All,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Colliders only: cells and the floor have no collider to list.
    int OverlapSphereNonAlloc(const glm::vec3& centre, float radius, std::span<Collider*> results,
                              int layerMask = LayerMask::All,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // --- For character controllers: solid shapes only, never `self`.
    bool SweepCapsule(const PhysicsShape& capsule, float skin, const glm::vec3& direction, float distance,
                      int layerMask, const Collider* self, SweepHit& hit) const;
    // The push that takes the capsule out of everything it overlaps (zero when free).
    glm::vec3 PushOut(const PhysicsShape& capsule, float skin, int layerMask, const Collider* self) const;

    // --- Colliders and triggers
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    std::size_t colliderCount() const { return _colliders.size(); }
    // Raises enter and exit on the listeners; run once per frame.
    void UpdateTriggers();

private:
    struct CellSource {
        const ISolidCellSource* source;
        int layer;
    };
    struct Contact {
        Ref<Collider> a, b;
    };
    struct Solid {
        PhysicsShape shape;
        Collider* collider;
    };

    void AttachTo(Runtime* runtime);
    bool UsesTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    // Solid shapes meeting [lo, hi] into _solids.
    void CollectSolids(const glm::vec3& lo, const glm::vec3& hi, int layerMask, const Collider* self) const;
    static void Notify(Collider& self, Collider& other, bool enter);

    std::vector<Collider*> _colliders;
    std::vector<CellSource> _cellSources;
    bool _hasFloor = false;
    float _floorHeight = 0.0f;
    int _floorLayer = 0;
    std::vector<Contact> _contacts;
    struct TriggerEntry {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        PhysicsShape shape;
        glm::vec3 min{0.0f}, max{0.0f};
        bool isTrigger = false, hasShape = false, isBody = false;
    };
    std::vector<TriggerEntry> _triggerEntries;  // scratch of UpdateTriggers
    mutable std::vector<Solid> _solids;
    mutable std::vector<PhysicsShape> _pieces;

    Runtime* _runtime = nullptr;
    std::weak_ptr<int> _runtimeAlive;
    Subscription _frameHook;
};

}  // namespace Engine
