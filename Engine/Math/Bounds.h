// An axis-aligned box by centre and half size: culling, physics and world bounds
// share it. Contains and Intersects include the faces.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const glm::vec3& mn, const glm::vec3& mx) { return {(mn + mx) * 0.5f, mx - mn}; }

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(const glm::vec3& mn, const glm::vec3& mx) { *this = FromMinMax(mn, mx); }
    void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
    }
    bool Intersects(const Bounds& b) const {
        return glm::all(glm::lessThanEqual(min(), b.max())) && glm::all(glm::lessThanEqual(b.min(), max()));
    }
    // Squared distance from p to the box (0 inside).
    float SqrDistance(const glm::vec3& p) const {
        glm::vec3 d = glm::max(glm::abs(p - center) - extents, glm::vec3(0.0f));
        return glm::dot(d, d);
    }
    // The box around this box moved by a matrix (rotation and scale included).
    Bounds Transformed(const glm::mat4& m) const {
        glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
        glm::mat3 a(m);
        glm::vec3 e = glm::abs(a[0]) * extents.x + glm::abs(a[1]) * extents.y + glm::abs(a[2]) * extents.z;
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
