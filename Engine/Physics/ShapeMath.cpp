/*
 * Answers the geometric questions behind the physics queries: where a ray enters a shape, whether
 * two shapes overlap, how far an upright capsule can move and how to push it out. The functions at
 * the end choose a routine by shape kind and rest on the primitives above them. A swept capsule
 * becomes a ray from its middle point against an enlarged shape. Ray directions must be unit
 * length, because the sphere and capsule formulas leave out the squared length. Nothing is kept
 * between calls, and the ray tests write their result only on a hit; against volumes they report
 * none from inside.
 */
#include "Engine/Physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::ShapeMath {

namespace {
// Serves both as a limit on direction components and as a limit on squared lengths, where it
// treats segments shorter than about 3e-5 as points.
constexpr float kParallel = 1e-9f;
}

// Slab test: the ray is inside the box while it is between the planes of all three axes, so the
// entry is the latest of the near crossings and the exit the earliest of the far ones. From x = -3
// along +x, a box from -1 to 1 gives 2 and 4: hit at 2, normal -x.
bool RayBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo, const glm::vec3& hi, float maxT,
            RayResult& out) {
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of planes: dividing would blow up, and the ray can only hit if it
        // already runs between them.
        if (std::fabs(dir[i]) < kParallel) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.0f / dir[i];
        float t1 = (lo[i] - origin[i]) * inv;
        float t2 = (hi[i] - origin[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        // The axis entered last supplies the face that is hit; on a tie the lower axis keeps it.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = dir[i] > 0.0f ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // Starting inside (or a zero direction) is not a hit.
    if (axis < 0 || tmin < 0.0f || tmin > maxT) return false;
    out.t = tmin;
    out.normal = glm::vec3(0.0f);
    out.normal[axis] = sign;
    return true;
}

// Solves t² + 2bt + c = 0 for the nearer root. From 5 away, straight at a sphere of radius 1: b =
// -5, c = 24, h = 1, so t = 4.
bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& centre, float radius, float maxT,
               RayResult& out) {
    glm::vec3 oc = origin - centre;
    float b = glm::dot(oc, dir);
    float c = glm::dot(oc, oc) - radius * radius;
    if (c <= 0.0f) return false;  // inside
    float h = b * b - c;
    // A negative h misses the sphere; a positive b, with the origin known to be outside, means the
    // ray is heading away.
    if (h < 0.0f || b > 0.0f) return false;
    float t = -b - std::sqrt(h);
    if (t < 0.0f || t > maxT) return false;
    out.t = t;
    out.normal = glm::normalize(origin + dir * t - centre);
    return true;
}

// Tests the side wall first, as an infinite cylinder cut to the segment, then the spheres at both
// ends. The capsule lies within that cylinder, so a wall entry between the ends is the first
// contact and the spheres can be skipped.
bool RayCapsule(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b, float radius,
                float maxT, RayResult& out) {
    glm::vec3 ba = b - a;
    float baba = glm::dot(ba, ba);
    if (baba < kParallel) return RaySphere(origin, dir, a, radius, maxT, out);
    {
        glm::vec3 axisPoint = ClosestPointOnSegment(origin, a, b);
        glm::vec3 d = origin - axisPoint;
        if (glm::dot(d, d) <= radius * radius) return false;  // inside
    }
    glm::vec3 oa = origin - a;
    float bard = glm::dot(ba, dir);
    float baoa = glm::dot(ba, oa);
    float rdoa = glm::dot(dir, oa);
    float oaoa = glm::dot(oa, oa);
    float qa = baba - bard * bard;
    bool found = false;
    float best = maxT;
    glm::vec3 bestNormal(0.0f);
    // qa falls to zero when the ray runs along the axis; the wall cannot be entered then and the
    // division below would fail, so only the end spheres are left.
    if (qa > kParallel * baba) {
        float qb = baba * rdoa - baoa * bard;
        float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
        float h = qb * qb - qa * qc;
        if (h >= 0.0f) {
            float t = (-qb - std::sqrt(h)) / qa;
            // Position along the axis scaled by baba: 0 is at a, baba is at b, and anything beyond
            // belongs to an end sphere.
            float y = baoa + t * bard;
            if (t >= 0.0f && t <= best && y > 0.0f && y < baba) {
                glm::vec3 p = origin + dir * t;
                glm::vec3 axisPoint = a + ba * (y / baba);
                best = t;
                bestNormal = glm::normalize(p - axisPoint);
                found = true;
            }
        }
    }
    if (!found) {
        RayResult cap;
        if (RaySphere(origin, dir, a, radius, best, cap)) {
            best = cap.t;
            bestNormal = cap.normal;
            found = true;
        }
        // Searches only up to the first sphere's hit, so the nearer of the two wins.
        if (RaySphere(origin, dir, b, radius, best, cap)) {
            best = cap.t;
            bestNormal = cap.normal;
            found = true;
        }
    }
    if (!found) return false;
    out.t = best;
    out.normal = bestNormal;
    return true;
}

// Intersects the sharp outer box first and corrects the result where the real surface is rounded.
// A start inside the outer box needs its own path, because RayBox reports nothing from inside.
bool RayRoundedBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo, const glm::vec3& hi,
                   float radius, float maxT, RayResult& out) {
    glm::vec3 r(radius);
    glm::vec3 outerLo = lo - r, outerHi = hi + r;
    if (glm::all(glm::lessThan(outerLo, origin)) && glm::all(glm::lessThan(origin, outerHi))) {
        // Inside the outer box, near an edge: the rounded box is three grown slabs and twelve edges.
        if (SqrDistancePointBox(origin, lo, hi) <= radius * radius) return false;
        bool found = false;
        float best = maxT;
        RayResult hit;
        // Each hit shortens best, so later pieces can only replace the result with one at least as
        // near.
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 grow(0.0f);
            grow[axis] = radius;
            if (RayBox(origin, dir, lo - grow, hi + grow, best, hit)) {
                best = hit.t;
                out = hit;
                found = true;
            }
            // The two bits of k pick one of the four edges parallel to this axis. For axis 1, u is
            // z and v is x, so k = 1 is the edge at high z and low x.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int k = 0; k < 4; ++k) {
                glm::vec3 e0;
                e0[axis] = lo[axis];
                e0[u] = (k & 1) ? hi[u] : lo[u];
                e0[v] = (k & 2) ? hi[v] : lo[v];
                glm::vec3 e1 = e0;
                e1[axis] = hi[axis];
                if (RayCapsule(origin, dir, e0, e1, radius, best, hit)) {
                    best = hit.t;
                    out = hit;
                    found = true;
                }
            }
        }
        return found;
    }
    RayResult enter;
    if (!RayBox(origin, dir, outerLo, outerHi, maxT, enter)) return false;
    // Counts the axes on which the entry point lies beyond the original box. With a box from 0 to
    // 1 and radius 0.5, entry at (-0.5, 1.2, 0.5) is outside on x and y, which selects the edge x
    // = 0, y = 1.
    glm::vec3 p = origin + dir * enter.t;
    int outside[3];
    int count = 0;
    glm::vec3 corner(0.0f);
    for (int i = 0; i < 3; ++i) {
        if (p[i] < lo[i]) {
            outside[count++] = i;
            corner[i] = lo[i];
        } else if (p[i] > hi[i]) {
            outside[count++] = i;
            corner[i] = hi[i];
        }
    }
    if (count <= 1) {  // a flat face of the grown box
        out = enter;
        return true;
    }
    // An edge or corner region: the surface there is the capsule around the box edge.
    bool found = false;
    float best = maxT;
    auto tryEdge = [&](int along) {
        glm::vec3 e0 = corner, e1 = corner;
        e0[along] = lo[along];
        e1[along] = hi[along];
        RayResult hit;
        if (RayCapsule(origin, dir, e0, e1, radius, best, hit)) {
            best = hit.t;
            out = hit;
            found = true;
        }
    };
    if (count == 2) {
        // Axis indices sum to 3, so this is the one axis not in the list.
        int along = 3 - outside[0] - outside[1];
        tryEdge(along);
    } else {
        // All three edges meeting at the corner are tried, since the ray may pass the corner and
        // strike along one of them.
        for (int k = 0; k < 3; ++k) tryEdge(outside[k]);
    }
    return found;
}

// Möller–Trumbore: solves for the distance and for the weights u of b and v of c at once, leaving
// as soon as a weight falls outside the triangle.
bool RayTriangle(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a, const glm::vec3& b,
                 const glm::vec3& c, float maxT, RayResult& out) {
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 pv = glm::cross(dir, e2);
    float det = glm::dot(e1, pv);
    // Near zero when the ray runs parallel to the plane or the triangle has no area, which also
    // keeps the normal below from normalizing a zero vector.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    glm::vec3 tv = origin - a;
    float u = glm::dot(tv, pv) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    glm::vec3 qv = glm::cross(tv, e1);
    float v = glm::dot(dir, qv) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    float t = glm::dot(e2, qv) * inv;
    if (t < 0.0f || t > maxT) return false;
    glm::vec3 n = glm::normalize(glm::cross(e1, e2));
    out.t = t;
    out.normal = glm::dot(n, dir) > 0.0f ? -n : n;
    return true;
}

// On each axis at most one of the two differences is positive, and inside the box neither is. For
// a box from 0 to 1, (2, 0.5, -2) gives (1, 0, 2), so 5.
float SqrDistancePointBox(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& hi) {
    glm::vec3 d = glm::max(glm::max(lo - p, p - hi), glm::vec3(0.0f));
    return glm::dot(d, d);
}

glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 < kParallel) return a;
    float t = glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

namespace {

// Closest points between segments p1-q1 and p2-q2 (after Ericson).
void ClosestPointsSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2) {
    // Finds s on the first segment and t on the second. Segments shrunk to points are handled
    // apart to avoid dividing by zero.
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kParallel && e <= kParallel) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kParallel) {
        t = glm::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kParallel) {
            s = glm::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have no unique answer, so s starts at 0 and t follows from it.
            // Upright segments at heights 0 to 2 and 1 to 3 give t = -0.5, clamped to 0, then s =
            // 0.5: both points at height 1.
            s = denom > kParallel ? glm::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s must be solved again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = glm::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = glm::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

}  // namespace

float SqrDistanceSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
    glm::vec3 c1, c2;
    ClosestPointsSegments(p1, q1, p2, q2, c1, c2);
    glm::vec3 d = c1 - c2;
    return glm::dot(d, d);
}

// Reduces the capsule to the point of its axis nearest the box, then treats it as a sphere there.
// With radius 0.5 and a gap of 0.3, the push is 0.2 long, away from the box.
bool CapsuleBoxPushOut(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& lo, const glm::vec3& hi,
                       glm::vec3& push) {
    // The segment is vertical: its nearest point to the box has the box's y where they overlap.
    glm::vec3 seg = a;
    float overlapLo = std::max(a.y, lo.y), overlapHi = std::min(b.y, hi.y);
    // The middle of the shared height; without shared height, the end facing the box is used.
    if (overlapLo <= overlapHi) seg.y = 0.5f * (overlapLo + overlapHi);
    else seg.y = b.y < lo.y ? b.y : a.y;
    glm::vec3 q = glm::clamp(seg, lo, hi);
    glm::vec3 diff = seg - q;
    float d2 = glm::dot(diff, diff);
    if (d2 >= radius * radius) return false;
    // Below this the direction is too short to normalize reliably.
    if (d2 > 1e-10f) {
        float d = std::sqrt(d2);
        push = diff / d * (radius - d);
        return true;
    }
    // The axis runs through the box: leave by the shortest way.
    float options[6] = {hi.x + radius - a.x, a.x - (lo.x - radius), hi.y + radius - a.y,
                        b.y - (lo.y - radius), hi.z + radius - a.z, a.z - (lo.z - radius)};
    int best = 2;  // ties go up
    for (int i = 0; i < 6; ++i) {
        if (options[i] < options[best]) best = i;
    }
    push = glm::vec3(0.0f);
    // The options run +x, -x, +y, -y, +z, -z, so half the index is the axis and an odd index
    // pushes the negative way: 3 is down.
    push[best / 2] = (best % 2 == 0) ? options[best] : -options[best];
    return true;
}

// The push moves the first capsule and leaves the second where it is. Upright capsules that share
// some height are pushed apart sideways.
bool CapsuleCapsulePushOut(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& c,
                           const glm::vec3& d, float otherRadius, glm::vec3& push) {
    glm::vec3 c1, c2;
    ClosestPointsSegments(a, b, c, d, c1, c2);
    glm::vec3 diff = c1 - c2;
    float r = radius + otherRadius;
    float d2 = glm::dot(diff, diff);
    if (d2 >= r * r) return false;
    if (d2 > 1e-10f) {
        float len = std::sqrt(d2);
        push = diff / len * (r - len);
    } else {
        push = glm::vec3(0.0f, 0.0f, 0.0f);
        push.x = r;  // coincident axes: any side will do
    }
    return true;
}

}  // namespace Engine::ShapeMath

namespace Engine::ShapeMath {

// Spheres arrive as capsules with equal ends, which RayCapsule hands on to RaySphere.
bool RaycastShape(const PhysicsShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxT, RayResult& out) {
    if (s.kind == PhysicsShape::Kind::Box) return RayBox(origin, dir, s.lo, s.hi, maxT, out);
    return RayCapsule(origin, dir, s.a, s.b, s.radius, maxT, out);
}

bool ShapesOverlap(const PhysicsShape& s1, const PhysicsShape& s2) {
    using Kind = PhysicsShape::Kind;
    if (s1.kind == Kind::Box && s2.kind == Kind::Box) {
        return glm::all(glm::lessThan(s1.lo, s2.hi)) && glm::all(glm::lessThan(s2.lo, s1.hi));
    }
    // Required by the call but discarded; only the yes or no matters, so either shape may supply
    // the capsule.
    glm::vec3 push;
    if (s1.kind == Kind::Box) return CapsuleBoxPushOut(s2.a, s2.b, s2.radius, s1.lo, s1.hi, push);
    if (s2.kind == Kind::Box) return CapsuleBoxPushOut(s1.a, s1.b, s1.radius, s2.lo, s2.hi, push);
    float r = s1.radius + s2.radius;
    return SqrDistanceSegments(s1.a, s1.b, s2.a, s2.b) < r * r;
}

bool SweepCapsule(const PhysicsShape& s, const PhysicsShape& capsule, float skin, const glm::vec3& dir, float maxT,
                  RayResult& out) {
    // The capsule's middle point against the shape grown by the capsule and the skin.
    glm::vec3 mid = 0.5f * (capsule.a + capsule.b);
    // Half the segment height goes into stretching the shape vertically, the radius and skin into
    // rounding it. A segment 1 high with radius 0.4 and skin 0.02 turns a box from 0 to 1 high
    // into one from -0.5 to 1.5, rounded by 0.42.
    glm::vec3 half(0.0f, 0.5f * (capsule.b.y - capsule.a.y), 0.0f);
    float grown = capsule.radius + skin;
    // Starting on the grown surface counts as touching it, so rounding cannot let a move through.
    float touch = grown + 1e-4f;
    glm::vec3 nearest, normal;
    if (s.kind == PhysicsShape::Kind::Box) {
        glm::vec3 lo = s.lo - half, hi = s.hi + half;
        nearest = glm::clamp(mid, lo, hi);
        glm::vec3 d = mid - nearest;
        float d2 = glm::dot(d, d);
        // This start must be settled here, because the ray tests below report no hit from inside
        // and the capsule would pass through.
        if (d2 < touch * touch) {
            if (d2 > 1e-12f) {
                normal = d / std::sqrt(d2);
            } else {
                // The middle point is in the stretched box, so the capsule's axis runs through the
                // real one; the shortest way out stands in for the normal.
                glm::vec3 push;
                CapsuleBoxPushOut(capsule.a, capsule.b, capsule.radius, s.lo, s.hi, push);
                float len = glm::length(push);
                normal = len > 1e-12f ? push / len : glm::vec3(0, 1, 0);
            }
            // Moving away or sliding along the surface stays free, so a touching capsule can still
            // leave.
            if (glm::dot(normal, dir) >= 0.0f) return false;
            out.t = 0.0f;
            out.normal = normal;
            return true;
        }
        return RayRoundedBox(mid, dir, lo, hi, grown, maxT, out);
    }
    // Two upright segments add up to one longer upright segment, so the enlarged shape is again a
    // capsule, with the radii and skin summed.
    glm::vec3 a = s.a - half, b = s.b + half;
    float r = s.radius + grown;
    nearest = ClosestPointOnSegment(mid, a, b);
    glm::vec3 d = mid - nearest;
    float d2 = glm::dot(d, d);
    if (d2 < (r + 1e-4f) * (r + 1e-4f)) {
        // Coincident axes give no direction, so +x is used, the same side CapsuleCapsulePushOut
        // picks.
        normal = d2 > 1e-12f ? d / std::sqrt(d2) : glm::vec3(1, 0, 0);
        if (glm::dot(normal, dir) >= 0.0f) return false;
        out.t = 0.0f;
        out.normal = normal;
        return true;
    }
    return RayCapsule(mid, dir, a, b, r, maxT, out);
}

// The moving capsule is passed first in both calls, so the push applies to it and not to the
// shape.
bool CapsulePushOut(const PhysicsShape& s, const PhysicsShape& capsule, glm::vec3& push) {
    if (s.kind == PhysicsShape::Kind::Box) return CapsuleBoxPushOut(capsule.a, capsule.b, capsule.radius, s.lo, s.hi, push);
    return CapsuleCapsulePushOut(capsule.a, capsule.b, capsule.radius, s.a, s.b, s.radius, push);
}

}  // namespace Engine::ShapeMath
