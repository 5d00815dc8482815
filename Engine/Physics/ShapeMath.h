// Geometry of the physics queries: rays against boxes, spheres, capsules, rounded
// boxes and triangles, and the distances the overlap and push-out tests need.
// Every sweep of a capsule is a ray of its centre against the shape grown by the
// capsule (the Minkowski sum), which is why rounded boxes and capsules appear here.
#pragma once

#include <glm/glm.hpp>

namespace Engine::ShapeMath {

// A ray hit: distance along the (unit) direction and the outward surface normal.
struct RayResult {
    float t = 0.0f;
    glm::vec3 normal{0.0f};
};

bool RayBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo, const glm::vec3& hi, float maxT,
            RayResult& out);
bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& centre, float radius, float maxT,
               RayResult& out);
// Capsule from a to b with a radius (a == b is a sphere).
bool RayCapsule(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b, float radius,
                float maxT, RayResult& out);
// The box grown by a radius in every direction: rounded edges and corners.
bool RayRoundedBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo, const glm::vec3& hi,
                   float radius, float maxT, RayResult& out);
// Either side of the triangle; the normal faces the ray.
bool RayTriangle(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                 const glm::vec3& c, float maxT, RayResult& out);

float SqrDistancePointBox(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& hi);
glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
// Squared distance between two segments.
float SqrDistanceSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2);

// How far and where to push a vertical capsule (segment a-b, a below b) out of a box;
// false when they do not overlap.
bool CapsuleBoxPushOut(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& lo, const glm::vec3& hi,
                       glm::vec3& push);
// Same against another vertical capsule (segment c-d).
bool CapsuleCapsulePushOut(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& c,
                           const glm::vec3& d, float otherRadius, glm::vec3& push);

}  // namespace Engine::ShapeMath

namespace Engine {

// One volume as the physics queries see it: an axis-aligned box, or an upright
// capsule (segment a-b with a below b; a sphere when a == b).
struct PhysicsShape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 lo{0.0f}, hi{0.0f};
    glm::vec3 a{0.0f}, b{0.0f};
    float radius = 0.0f;

    static PhysicsShape Box(const glm::vec3& lo, const glm::vec3& hi) {
        PhysicsShape s;
        s.lo = lo;
        s.hi = hi;
        return s;
    }
    static PhysicsShape Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
        PhysicsShape s;
        s.kind = Kind::Capsule;
        s.a = a;
        s.b = b;
        s.radius = radius;
        return s;
    }
    static PhysicsShape Sphere(const glm::vec3& centre, float radius) { return Capsule(centre, centre, radius); }

    glm::vec3 Min() const { return kind == Kind::Box ? lo : glm::min(a, b) - glm::vec3(radius); }
    glm::vec3 Max() const { return kind == Kind::Box ? hi : glm::max(a, b) + glm::vec3(radius); }
};

namespace ShapeMath {

// Not from inside the shape.
bool RaycastShape(const PhysicsShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxT, RayResult& out);
// Touching does not count.
bool ShapesOverlap(const PhysicsShape& s1, const PhysicsShape& s2);
// An upright capsule moving along dir: how far it gets before coming within skin of
// the shape. Already within skin: stopped at once when moving closer, free otherwise.
bool SweepCapsule(const PhysicsShape& s, const PhysicsShape& capsule, float skin, const glm::vec3& dir, float maxT,
                  RayResult& out);
// The move that takes an overlapping upright capsule out of the shape.
bool CapsulePushOut(const PhysicsShape& s, const PhysicsShape& capsule, glm::vec3& push);

}  // namespace ShapeMath
}  // namespace Engine
