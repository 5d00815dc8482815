/*
 * Moves an upright capsule through the physics world without letting it pass into solids. Move
 * pushes the capsule out of overlaps, then goes up, across and down, each leg built on Sweep, and
 * writes the transform, flags and velocity only once the path is settled. The next Move reads its
 * grounded state from the flags stored by the last one, so a step can be climbed only after a move
 * that ended with a contact below.
 */
#include "Engine/Physics/CharacterController.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

namespace {
constexpr float kMinMove = 1e-6f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

// Turns height and radius into the segment between the two cap centres. With height 2 and radius
// 0.5 the ends lie 0.5 above and below the centre. A height under twice the radius gives a sphere.
// The object's rotation turns only the centre offset; the axis stays vertical.
PhysicsShape CharacterController::CapsuleAt(const glm::vec3& position) const {
    glm::vec3 c = position + transform().rotation() * _center;
    float r = std::max(_radius, 0.0f);
    glm::vec3 half(0.0f, std::max(0.0f, 0.5f * _height - r), 0.0f);
    return PhysicsShape::Capsule(c - half, c + half, r);
}

Bounds CharacterController::bounds() const {
    PhysicsShape s = CapsuleAt(transform().position());
    return Bounds::FromMinMax(s.Min(), s.Max());
}

bool CharacterController::TryGetShape(PhysicsShape& out) const {
    out = CapsuleAt(transform().position());
    return true;
}

// Advances position to the contact, or by the full distance when nothing is hit. The direction
// must have unit length for distance to count in world units.
bool CharacterController::Sweep(glm::vec3& position, const glm::vec3& dir, float distance, SweepHit& hit) const {
    bool found = PhysicsWorld::Current().SweepCapsule(CapsuleAt(position), _skinWidth, dir, distance, _collisionMask,
                                                      this, hit);
    position += dir * (found ? hit.distance : distance);
    return found;
}

CollisionFlags CharacterController::Slide(glm::vec3& position, glm::vec3 motion) const {
    CollisionFlags flags = CollisionFlags::None;
    float walkable = std::cos(glm::radians(_slopeLimit));
    // Each pass can meet a new surface, so four passes handle corners; motion still left after the
    // last is dropped.
    for (int i = 0; i < 4; ++i) {
        float length = glm::length(motion);
        if (length < kMinMove) break;
        glm::vec3 dir = motion / length;
        SweepHit hit;
        if (!Sweep(position, dir, length, hit)) break;
        motion = dir * (length - hit.distance);
        // Takes out the part of the remaining motion that points into the surface. With 0.6 left
        // along x against a wall facing back along x, nothing remains and the next pass ends the
        // loop.
        motion -= hit.normal * glm::dot(motion, hit.normal);
        if (hit.normal.y < -walkable) {
            flags = flags | CollisionFlags::Above;
        } else if (hit.normal.y < walkable) {
            // Too steep to walk up: slide along it, never up it.
            flags = flags | CollisionFlags::Sides;
            motion.y = std::min(motion.y, 0.0f);
        }
    }
    return flags;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    Transform& t = transform();
    glm::vec3 start = t.position();
    glm::vec3 position = start;
    bool wasGrounded = isGrounded();
    CollisionFlags flags = CollisionFlags::None;

    position += PhysicsWorld::Current().PushOut(CapsuleAt(position), _skinWidth, _collisionMask, this);

    // Up by the rising part of the motion, plus the step height when walking on ground;
    // then across; then down by the falling part and whatever of the step was gained.
    glm::vec3 across(motion.x, 0.0f, motion.z);
    float rise = std::max(motion.y, 0.0f);
    bool walking = wasGrounded && glm::length(across) > kMinMove && _stepOffset > 0.0f;
    glm::vec3 free = position;
    float footY = CapsuleAt(free).a.y - _radius;
    float walkable = std::cos(glm::radians(_slopeLimit));
    for (int attempt = walking ? 0 : 1; attempt < 2; ++attempt) {
        // The first attempt adds the step height; the second, also used when not walking, goes
        // without it.
        float lift = attempt == 0 ? _stepOffset : 0.0f;
        position = free;
        flags = CollisionFlags::None;
        float lifted = 0.0f;
        if (rise + lift > 0.0f) {
            float before = position.y;
            SweepHit hit;
            if (Sweep(position, kUp, rise + lift, hit) && rise > 0.0f) flags = flags | CollisionFlags::Above;
            // Only height gained beyond the requested rise is given back by the drop. With no rise
            // and a ceiling 0.1 up, a 0.3 step yields 0.1.
            lifted = std::max(0.0f, position.y - before - rise);
        }
        flags = flags | Slide(position, across);
        float drop = std::max(-motion.y, 0.0f) + lifted;
        if (drop > 0.0f) {
            SweepHit hit;
            if (Sweep(position, -kUp, drop, hit)) {
                flags = flags | CollisionFlags::Below;
                // A steep landing higher than a step means the lift carried us over a
                // wall or up a slope: walk again without it.
                float contactY = CapsuleAt(position).a.y - hit.normal.y * (_radius + _skinWidth);
                if (attempt == 0 && hit.normal.y < walkable && contactY > footY + _stepOffset + 1e-3f) continue;
            }
        }
        break;
    }

    t.SetPosition(position);
    _flags = flags;
    float dt = Time::deltaTime();
    // The displacement is measured from before the push out, so that correction counts towards the
    // velocity.
    _velocity = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
    return flags;
}

}  // namespace Engine
