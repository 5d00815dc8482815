// An upright capsule that moves by Move(motion): it slides along what it meets,
// climbs steps up to stepOffset, keeps skinWidth away from surfaces, leaves
// geometry it starts inside, and reports where it touched. The object's origin
// stays where it is; the capsule sits at center from it.
#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsLayers.h"

namespace Engine {

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool Any(CollisionFlags f) { return f != CollisionFlags::None; }

struct SweepHit;

class CharacterController : public Collider {
public:
    float height() const { return _height; }
    void SetHeight(float h) { _height = h; }
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& c) { _center = c; }
    float stepOffset() const { return _stepOffset; }
    void SetStepOffset(float s) { _stepOffset = s; }
    float slopeLimit() const { return _slopeLimit; }  // degrees
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float s) { _skinWidth = s; }
    // Layers whose solids block the capsule.
    int collisionMask() const { return _collisionMask; }
    void SetCollisionMask(int mask) { _collisionMask = mask; }

    // Moves by motion (a displacement, not a speed) and says where it touched.
    CollisionFlags Move(const glm::vec3& motion);
    CollisionFlags collisionFlags() const { return _flags; }
    bool isGrounded() const { return Any(_flags & CollisionFlags::Below); }
    // The last move's displacement over that frame's time.
    const glm::vec3& velocity() const { return _velocity; }

    Bounds bounds() const override;
    bool TryGetShape(PhysicsShape& out) const override;

private:
    PhysicsShape CapsuleAt(const glm::vec3& position) const;
    // Moves along dir as far as the geometry lets; the hit, if any, in hit.
    bool Sweep(glm::vec3& position, const glm::vec3& dir, float distance, SweepHit& hit) const;
    CollisionFlags Slide(glm::vec3& position, glm::vec3 motion) const;

    float _height = 2.0f;
    float _radius = 0.5f;
    glm::vec3 _center{0.0f};
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    float _skinWidth = 0.02f;
    int _collisionMask = LayerMask::All;
    CollisionFlags _flags = CollisionFlags::None;
    glm::vec3 _velocity{0.0f};
};

}  // namespace Engine
