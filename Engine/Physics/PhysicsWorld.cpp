/*
 * Answers rays, sphere tests and capsule moves against registered colliders, grids of solid cells
 * and one flat floor, and reports when trigger contacts start and end. Capsule queries gather
 * nearby solids into a list with CollectSolids and then test each one exactly. UpdateTriggers runs
 * when the runtime begins a frame and compares the contacts it finds with those it kept from the
 * last run. The gathering lists are members that even const queries refill, so a query using them
 * must not run inside another.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ISolidCellSource.h"
#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

namespace {

// An endless ray over an unbounded grid stops after this many units.
constexpr float kLongestGridRay = 4096.0f;
// How deep the floor reaches below its height, as a box.
constexpr float kFloorDepth = 1000.0f;

std::unique_ptr<PhysicsWorld>& CurrentSlot() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

bool Overlaps(const glm::vec3& lo1, const glm::vec3& hi1, const glm::vec3& lo2, const glm::vec3& hi2) {
    return glm::all(glm::lessThanEqual(lo1, hi2)) && glm::all(glm::lessThanEqual(lo2, hi1));
}

// Rounds down rather than towards zero, so -0.5 falls in cell -1 and not in cell 0.
glm::ivec3 FloorCell(const glm::vec3& p) {
    return glm::ivec3(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
                      static_cast<int>(std::floor(p.z)));
}

// Calls visit(cell) for the cells meeting [lo, hi] that the source may hold.
template <class Visit>
void ForEachCell(const ISolidCellSource& source, const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) {
    // Both end cells are included: 0.3 to 2.1 visits cells 0, 1 and 2, and an upper edge at
    // exactly 2.0 also visits cell 2. When the source's range lies elsewhere, a ends up above b
    // and the loops do nothing.
    glm::ivec3 a = FloorCell(lo), b = FloorCell(hi);
    glm::ivec3 mn, mx;
    if (source.TryGetCellRange(mn, mx)) {
        a = glm::max(a, mn);
        b = glm::min(b, mx);
    }
    for (int y = a.y; y <= b.y; ++y) {
        for (int z = a.z; z <= b.z; ++z) {
            for (int x = a.x; x <= b.x; ++x) visit(glm::ivec3(x, y, z));
        }
    }
}

// Grid traversal (Amanatides and Woo): the first solid cell along the ray.
bool GridRaycast(const ISolidCellSource& source, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                 RaycastHit& hit) {
    float tStart = 0.0f, tEnd = maxDistance;
    // Used when the ray starts inside a solid cell: the hit has distance 0 and faces back along
    // the ray.
    glm::vec3 normal = -dir;
    glm::ivec3 mn, mx;
    if (source.TryGetCellRange(mn, mx)) {
        ShapeMath::RayResult enter;
        // The range names its last cell inclusively, so the far corner of the box is one unit
        // beyond it.
        glm::vec3 lo(mn), hi(glm::vec3(mx) + 1.0f);
        bool inside = glm::all(glm::lessThanEqual(lo, origin)) && glm::all(glm::lessThanEqual(origin, hi));
        if (inside) {
            // start where we are
        } else if (ShapeMath::RayBox(origin, dir, lo, hi, maxDistance, enter)) {
            tStart = enter.t;
            normal = enter.normal;
        } else {
            return false;
        }
    }
    // The cap counts from the entry point, so a far origin does not use it up. It also ends the
    // walk when maxDistance is infinite.
    tEnd = std::min(tEnd, tStart + kLongestGridRay);
    glm::vec3 p = origin + dir * tStart;
    glm::ivec3 cell = FloorCell(p);
    glm::ivec3 step(0);
    // An axis the ray does not move along keeps infinity and is never chosen as the next crossing.
    // At least one component of dir must be nonzero for the walk to advance.
    glm::vec3 tMax(std::numeric_limits<float>::infinity()), tDelta(std::numeric_limits<float>::infinity());
    for (int i = 0; i < 3; ++i) {
        if (tStart > 0.0f && normal[i] != 0.0f) {
            // Entered through this face: the cell is on the inner side of it.
            cell[i] = normal[i] < 0.0f ? static_cast<int>(std::lround(p[i])) : static_cast<int>(std::lround(p[i])) - 1;
        }
        if (dir[i] > 0.0f) {
            step[i] = 1;
            // tMax is the ray distance to the next cell border on this axis and tDelta the
            // distance between borders. From x 0.25 with dir.x 0.5, the first border comes at 1.5
            // and the following ones every 2.
            tMax[i] = (static_cast<float>(cell[i] + 1) - origin[i]) / dir[i];
            tDelta[i] = 1.0f / dir[i];
        } else if (dir[i] < 0.0f) {
            step[i] = -1;
            tMax[i] = (static_cast<float>(cell[i]) - origin[i]) / dir[i];
            tDelta[i] = -1.0f / dir[i];
        }
    }
    float t = tStart;
    while (true) {
        if (source.IsSolidCell(cell)) {
            hit.distance = t;
            hit.point = origin + dir * t;
            hit.normal = normal;
            hit.hasCell = true;
            hit.cell = cell;
            hit.collider = nullptr;
            return true;
        }
        // Steps over the nearest border, so cells are visited in the order the ray passes through
        // them.
        int axis = tMax.x < tMax.y ? (tMax.x < tMax.z ? 0 : 2) : (tMax.y < tMax.z ? 1 : 2);
        t = tMax[axis];
        if (t > tEnd) return false;
        cell[axis] += step[axis];
        tMax[axis] += tDelta[axis];
        // The ray came in through the face turned against its step, so stepping up x gives a
        // normal of -1 on x.
        normal = glm::vec3(0.0f);
        normal[axis] = static_cast<float>(-step[axis]);
    }
}

// Keeps the nearest hits in order of distance.
void Offer(std::span<RaycastHit> results, int& count, const RaycastHit& hit) {
    int capacity = static_cast<int>(results.size());
    // Searches from the back for the insertion place; a hit at the same distance as an earlier one
    // goes after it.
    int at = count;
    while (at > 0 && results[static_cast<std::size_t>(at - 1)].distance > hit.distance) --at;
    // The list is full of hits at least as near, so this one is dropped.
    if (at >= capacity) return;
    // Shifts the farther hits back by one, losing the last when full. With room for 3 and
    // distances 1, 4, 6, offering 3 leaves 1, 3, 4.
    int last = std::min(count, capacity - 1);
    for (int i = last; i > at; --i) results[static_cast<std::size_t>(i)] = results[static_cast<std::size_t>(i - 1)];
    results[static_cast<std::size_t>(at)] = hit;
    count = std::min(count + 1, capacity);
}

// Tells which colliders can cause trigger contacts: character controllers and anything under a
// Rigidbody. UpdateTriggers ignores pairs where neither side is one.
bool IsBody(const Collider* c) {
    return dynamic_cast<const CharacterController*>(c) != nullptr || c->attachedRigidbody() != nullptr;
}

}  // namespace

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    Runtime* runtime = Runtime::Current();
    auto& world = CurrentSlot();
    // Comparing addresses is not enough, because a new runtime may be created where a dead one
    // was; the expired marker tells them apart. The new world starts without the old one's
    // colliders, cell sources or floor.
    if (!world || world->_runtime != runtime || (runtime && world->_runtimeAlive.expired())) {
        world = std::make_unique<PhysicsWorld>();
        world->AttachTo(runtime);
    }
    return *world;
}

void PhysicsWorld::AttachTo(Runtime* runtime) {
    _runtime = runtime;
    if (!runtime) return;
    // The hook's handler dies with the runtime's event, which tells us the runtime is gone.
    auto alive = std::make_shared<int>(0);
    _runtimeAlive = alive;
    // After this function returns, the handler's captured copy is what keeps the marker alive.
    _frameHook = runtime->onBeginFrame.Subscribe([this, alive] { UpdateTriggers(); });
}

void PhysicsWorld::AddCellSource(const ISolidCellSource* source, int layer) {
    if (!source) return;
    // Adding a source again replaces its entry, so it can change layer without being met twice.
    // The world holds a plain pointer: remove the source before destroying it.
    RemoveCellSource(source);
    _cellSources.push_back({source, layer});
}

void PhysicsWorld::RemoveCellSource(const ISolidCellSource* source) {
    std::erase_if(_cellSources, [&](const CellSource& s) { return s.source == source; });
}

// There is one floor; a second call replaces its height and layer.
void PhysicsWorld::SetFloor(float height, int layer) {
    _hasFloor = true;
    _floorHeight = height;
    _floorLayer = layer;
}

// ------------------------------------------------------------------ queries

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) const {
    // With room for one result, Offer keeps just the nearest hit. On a miss nothing is written, so
    // hit keeps its former contents.
    return RaycastNonAlloc(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers) > 0;
}

int PhysicsWorld::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) const {
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused as well; an infinite maxDistance
    // passes.
    if (results.empty() || !(length > 1e-12f) || !(maxDistance >= 0.0f)) return 0;
    // With a unit direction, distances along the ray are world units however long the caller's
    // vector was.
    glm::vec3 dir = direction / length;
    bool withTriggers = UsesTriggers(triggers);
    int count = 0;
    for (Collider* c : _colliders) {
        if (!LayerMask::Contains(layerMask, c->layer()) || (c->isTrigger() && !withTriggers)) continue;
        ShapeMath::RayResult r;
        if (!c->RaycastLocal(origin, dir, maxDistance, r)) continue;
        RaycastHit hit;
        hit.distance = r.t;
        hit.point = origin + dir * r.t;
        hit.normal = r.normal;
        hit.collider = c;
        hit.layer = c->layer();
        Offer(results, count, hit);
    }
    for (const auto& s : _cellSources) {
        if (!LayerMask::Contains(layerMask, s.layer)) continue;
        RaycastHit hit;
        if (!GridRaycast(*s.source, origin, dir, maxDistance, hit)) continue;
        hit.layer = s.layer;
        Offer(results, count, hit);
    }
    if (_hasFloor && LayerMask::Contains(layerMask, _floorLayer)) {
        RaycastHit hit;
        hit.hasCell = true;
        hit.layer = _floorLayer;
        bool found = false;
        // Everything under the floor counts as solid, so a ray starting there hits at once, facing
        // back along the ray.
        if (origin.y < _floorHeight) {
            hit.distance = 0.0f;
            hit.normal = -dir;
            found = true;
        } else if (dir.y < 0.0f) {
            // From height 5 over a floor at 2 with dir.y -0.6, the distance is 3 / 0.6 = 5. A
            // level or rising ray from above never gets here.
            hit.distance = (origin.y - _floorHeight) / -dir.y;
            hit.normal = glm::vec3(0, 1, 0);
            found = hit.distance <= maxDistance;
        }
        if (found) {
            hit.point = origin + dir * hit.distance;
            hit.cell = FloorCell(hit.point);
            // Keeps the cell at or under the surface. With the floor at 3, a hit at y 3.0 would
            // fall in cell 3 and is lowered to 2; with the floor at 2.5 the limit is also 2.
            hit.cell.y = std::min(hit.cell.y, static_cast<int>(std::ceil(_floorHeight)) - 1);
            Offer(results, count, hit);
        }
    }
    return count;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& centre, float radius, int layerMask,
                               QueryTriggerInteraction triggers) const {
    PhysicsShape sphere = PhysicsShape::Sphere(centre, radius);
    glm::vec3 lo = centre - glm::vec3(radius), hi = centre + glm::vec3(radius);
    bool withTriggers = UsesTriggers(triggers);
    for (Collider* c : _colliders) {
        if (!LayerMask::Contains(layerMask, c->layer()) || (c->isTrigger() && !withTriggers)) continue;
        PhysicsShape s;
        // A collider with a single shape is tested directly; the others are asked for their pieces
        // near the sphere.
        if (c->TryGetShape(s)) {
            if (ShapeMath::ShapesOverlap(s, sphere)) return true;
            continue;
        }
        _pieces.clear();
        c->CollectShapes(lo, hi, _pieces);
        for (const auto& piece : _pieces) {
            if (ShapeMath::ShapesOverlap(piece, sphere)) return true;
        }
    }
    for (const auto& s : _cellSources) {
        if (!LayerMask::Contains(layerMask, s.layer)) continue;
        bool found = false;
        ForEachCell(*s.source, lo, hi, [&](const glm::ivec3& cell) {
            // The visitor cannot stop the cell loop, so once a cell is found the remaining visits
            // return early.
            if (found || !s.source->IsSolidCell(cell)) return;
            glm::vec3 clo(cell);
            // Strictly less, so a sphere that just touches a cell's face does not overlap it.
            found = ShapeMath::SqrDistancePointBox(centre, clo, clo + 1.0f) < radius * radius;
        });
        if (found) return true;
    }
    return _hasFloor && LayerMask::Contains(layerMask, _floorLayer) && centre.y - radius < _floorHeight;
}

int PhysicsWorld::OverlapSphereNonAlloc(const glm::vec3& centre, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction triggers) const {
    PhysicsShape sphere = PhysicsShape::Sphere(centre, radius);
    glm::vec3 lo = centre - glm::vec3(radius), hi = centre + glm::vec3(radius);
    bool withTriggers = UsesTriggers(triggers);
    int count = 0;
    for (Collider* c : _colliders) {
        // Results come in registration order, not by distance, so a full buffer may leave out
        // nearer colliders.
        if (count >= static_cast<int>(results.size())) break;
        if (!LayerMask::Contains(layerMask, c->layer()) || (c->isTrigger() && !withTriggers)) continue;
        bool overlap = false;
        PhysicsShape s;
        if (c->TryGetShape(s)) {
            overlap = ShapeMath::ShapesOverlap(s, sphere);
        } else {
            _pieces.clear();
            c->CollectShapes(lo, hi, _pieces);
            for (const auto& piece : _pieces) overlap = overlap || ShapeMath::ShapesOverlap(piece, sphere);
        }
        if (overlap) results[static_cast<std::size_t>(count++)] = c;
    }
    return count;
}

// ------------------------------------------------------------------ moving capsules

void PhysicsWorld::CollectSolids(const glm::vec3& lo, const glm::vec3& hi, int layerMask, const Collider* self) const {
    // Refills the shared list, so results of an earlier call are gone. Entries from cells and the
    // floor carry a null collider.
    _solids.clear();
    for (Collider* c : _colliders) {
        // The moving capsule must not meet its own collider, and triggers never block.
        if (c == self || c->isTrigger() || !LayerMask::Contains(layerMask, c->layer())) continue;
        _pieces.clear();
        c->CollectShapes(lo, hi, _pieces);
        for (const auto& piece : _pieces) _solids.push_back({piece, c});
    }
    for (const auto& s : _cellSources) {
        if (!LayerMask::Contains(layerMask, s.layer)) continue;
        ForEachCell(*s.source, lo, hi, [&](const glm::ivec3& cell) {
            if (s.source->IsSolidCell(cell)) {
                glm::vec3 clo(cell);
                _solids.push_back({PhysicsShape::Box(clo, clo + 1.0f), nullptr});
            }
        });
    }
    if (_hasFloor && LayerMask::Contains(layerMask, _floorLayer) && lo.y <= _floorHeight) {
        // The floor becomes a box one unit wider than the queried area on each side, which keeps
        // its side faces out of reach.
        glm::vec3 flo(lo.x - 1.0f, _floorHeight - kFloorDepth, lo.z - 1.0f);
        glm::vec3 fhi(hi.x + 1.0f, _floorHeight, hi.z + 1.0f);
        _solids.push_back({PhysicsShape::Box(flo, fhi), nullptr});
    }
}

bool PhysicsWorld::SweepCapsule(const PhysicsShape& capsule, float skin, const glm::vec3& direction, float distance,
                                int layerMask, const Collider* self, SweepHit& hit) const {
    // Solids within the skin of the path must be gathered too; the small extra margin covers
    // rounding.
    glm::vec3 grow(skin + 1e-3f);
    glm::vec3 end = direction * distance;
    glm::vec3 lo = glm::min(capsule.Min(), capsule.Min() + end) - grow;
    glm::vec3 hi = glm::max(capsule.Max(), capsule.Max() + end) + grow;
    CollectSolids(lo, hi, layerMask, self);
    bool found = false;
    // Serves as the reach for the following tests, so later solids only matter up to the nearest
    // hit so far.
    float best = distance;
    for (const auto& solid : _solids) {
        ShapeMath::RayResult r;
        if (!ShapeMath::SweepCapsule(solid.shape, capsule, skin, direction, best, r)) continue;
        // A floor with normal y 1 replaces a wall with normal y 0 at equal distance, and a wall
        // met after the floor is skipped. Move relies on this normal to judge whether a landing is
        // too steep.
        if (found && r.t == best && r.normal.y <= hit.normal.y) continue;  // ties: prefer the ground
        found = true;
        best = r.t;
        hit.distance = r.t;
        hit.normal = r.normal;
        hit.collider = solid.collider;
    }
    return found;
}

glm::vec3 PhysicsWorld::PushOut(const PhysicsShape& capsule, float skin, int layerMask, const Collider* self) const {
    PhysicsShape moved = capsule;
    glm::vec3 total(0.0f);
    // Leaving one solid can push the capsule into another, so the solids are gathered again around
    // its new place. After four passes the sum so far is returned even if an overlap remains.
    for (int pass = 0; pass < 4; ++pass) {
        CollectSolids(moved.Min() - glm::vec3(skin), moved.Max() + glm::vec3(skin), layerMask, self);
        bool pushed = false;
        for (const auto& solid : _solids) {
            glm::vec3 push;
            if (!ShapeMath::CapsulePushOut(solid.shape, moved, push)) continue;
            float len = glm::length(push);
            // Lengthens the push by the skin so the capsule ends clear of the surface: 0.1 becomes
            // 0.12 with a skin of 0.02. The length test avoids dividing by zero.
            if (len > 1e-7f) push += push / len * skin;
            // Applied at once, so the next solid in this pass is tested against the moved capsule.
            moved.a += push;
            moved.b += push;
            total += push;
            pushed = true;
        }
        if (!pushed) break;
    }
    return total;
}

// ------------------------------------------------------------------ colliders and triggers

void PhysicsWorld::Register(Collider* collider) {
    // A collider already in the list is not added again, as it would then be tested and reported
    // twice.
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end()) _colliders.push_back(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
    std::erase(_colliders, collider);
    std::vector<Ref<Collider>> others;
    // The contacts are removed before any listener runs, so a listener that disables further
    // colliders finds the list in order, and UpdateTriggers will not report the same exit again.
    std::erase_if(_contacts, [&](const Contact& c) {
        if (c.a.Get() != collider && c.b.Get() != collider) return false;
        others.push_back(c.a.Get() == collider ? c.b : c.a);
        return true;
    });
    // The side that stays learns that the contact ended.
    for (auto& other : others) {
        if (Collider* o = other.Get(); o && !o->gameObject()->destroying()) Notify(*o, *collider, false);
    }
}

void PhysicsWorld::UpdateTriggers() {
    // Each collider's shape and kind once per frame, not once per pair.
    _triggerEntries.clear();
    for (Collider* c : _colliders) {
        TriggerEntry e;
        e.collider = c;
        e.object = c->gameObject();
        e.isTrigger = c->isTrigger();
        // Colliders without a single shape, such as mesh colliders, take no part in trigger
        // contacts.
        e.hasShape = c->TryGetShape(e.shape);
        e.isBody = e.hasShape && IsBody(c);
        if (e.hasShape) {
            e.min = e.shape.Min();
            e.max = e.shape.Max();
        }
        _triggerEntries.push_back(e);
    }
    std::vector<Contact> now;
    for (std::size_t i = 0; i < _triggerEntries.size(); ++i) {
        const TriggerEntry& t = _triggerEntries[i];
        if (!t.isTrigger || !t.hasShape) continue;
        for (std::size_t j = 0; j < _triggerEntries.size(); ++j) {
            const TriggerEntry& c = _triggerEntries[j];
            // Two triggers would be found from both sides, so the pair is taken only from the
            // earlier one: triggers at 2 and 5 meet when i is 2. Colliders on the same object
            // never touch each other here.
            if (j == i || (c.isTrigger && j < i) || c.object == t.object) continue;
            if (!c.hasShape || (!t.isBody && !c.isBody)) continue;
            // The cheap box test comes first and spares most distant pairs the exact one.
            if (!Overlaps(t.min, t.max, c.min, c.max) || !ShapeMath::ShapesOverlap(t.shape, c.shape)) continue;
            now.push_back({t.collider, c.collider});
        }
    }
    // Which side comes first depends on list order and on which is a trigger, and both can change
    // between frames, so a pair matches either way round.
    auto same = [](const Contact& x, const Contact& y) {
        return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
    };
    std::vector<Contact> entered, exited;
    for (const auto& c : now) {
        if (std::none_of(_contacts.begin(), _contacts.end(), [&](const Contact& p) { return same(p, c); }))
            entered.push_back(c);
    }
    for (const auto& p : _contacts) {
        if (std::none_of(now.begin(), now.end(), [&](const Contact& c) { return same(p, c); })) exited.push_back(p);
    }
    // Stored before any listener is called, because a listener may disable a collider and
    // Unregister then edits _contacts. The loops below run over separate lists and are not
    // disturbed.
    _contacts = std::move(now);
    // Listeners may destroy colliders; every contact is checked again before its call.
    for (auto& c : exited) {
        if (c.a && c.b) Notify(*c.a, *c.b, false);
        if (c.a && c.b) Notify(*c.b, *c.a, false);
    }
    for (auto& c : entered) {
        if (c.a && c.b) Notify(*c.a, *c.b, true);
        if (c.a && c.b) Notify(*c.b, *c.a, true);
    }
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
    // Listeners are gathered as references before any call, since a callback may add or destroy
    // components while the component list would still be in use.
    std::vector<Ref<Component>> listeners;
    auto collect = [&](GameObject* go) {
        for (auto& c : go->components()) {
            if (dynamic_cast<ITriggerListener*>(c.get())) listeners.emplace_back(c.get());
        }
    };
    collect(self.gameObject());
    // A body on a parent object hears its children's contacts too; the comparison keeps listeners
    // from being called twice when the body sits on the same object.
    if (Rigidbody* body = self.attachedRigidbody(); body && body->gameObject() != self.gameObject()) {
        collect(body->gameObject());
    }
    Ref<Collider> otherRef(&other);
    for (auto& ref : listeners) {
        Component* c = ref.Get();
        // Checked before each call, because an earlier listener may have destroyed or disabled
        // this one or destroyed the other collider.
        if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
        auto* listener = dynamic_cast<ITriggerListener*>(c);
        if (enter) listener->OnTriggerEnter(other);
        else listener->OnTriggerExit(other);
    }
}

}  // namespace Engine
