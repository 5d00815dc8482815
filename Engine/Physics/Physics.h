// The physics queries of the running world, as game code calls them:
// Physics::Raycast(origin, direction, hit, reach, mask).
#pragma once

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

// Passes each query on to whichever PhysicsWorld is current at the moment of the call and keeps no
// state of its own. Left to their defaults, queries reach without limit, look at all layers and
// follow the world's own setting for triggers. OverlapSphere alone adds work, sizing a buffer for
// the non-allocating call and trimming it.
class Physics {
public:
    static constexpr int AllLayers = LayerMask::All;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
    // The setting lives in the current world, so it does not carry over when a new runtime brings
    // a new world.
    static void SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().queriesHitTriggers = hit; }

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    }
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        // The caller wants only yes or no, so the nearest hit is found and discarded.
        RaycastHit hit;
        return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    }
    // The nearest hits in order of distance; see PhysicsWorld::RaycastNonAlloc.
    static int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers);
    }
    // Solid cells and the floor count here too, while the OverlapSphere calls report colliders
    // only, so this can be true when they find nothing.
    static bool CheckSphere(const glm::vec3& position, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().CheckSphere(position, radius, layerMask, triggers);
    }
    static int OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().OverlapSphereNonAlloc(position, radius, results, layerMask, triggers);
    }
    static std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        // A collider is reported at most once, so room for all of them means none is cut off. With
        // 40 colliders and 3 touching, the list starts at 40 entries and shrinks to 3.
        std::vector<Collider*> out(PhysicsWorld::Current().colliderCount());
        out.resize(static_cast<std::size_t>(OverlapSphereNonAlloc(position, radius, out, layerMask, triggers)));
        return out;
    }
    // Shapes read their object's transform at every query, so a moved object (a
    // teleported avatar) is already at its new place; kept for callers that ask for it.
    static void SyncTransforms() {}
};

}  // namespace Engine
