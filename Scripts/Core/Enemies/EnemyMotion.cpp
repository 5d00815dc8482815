/*
 * Stateless vector helpers for enemy movement. The caller passes the step, angle or factor for the
 * frame, as none of them reads the time. LookAtYaw is the one that writes to a transform; the
 * others return their result.
 */
#include "Scripts/Core/Enemies/EnemyMotion.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Core/Utils/MorlRandom.h"

namespace Tolvarin::Core::Enemies::Motion {

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 target, float maxStep) {
    const glm::vec3 d = target - from;
    const float length = glm::length(d);
    // The second test keeps the division below away from a near-zero length when maxStep is
    // smaller still or negative.
    if (length <= maxStep || length < 1e-9f) return target;
    return from + d / length * maxStep;
}

glm::vec3 Turn(glm::vec3 direction, float degrees, glm::vec3 axis) {
    // The axis may have any length except zero, which can't be normalised.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * direction;
}

glm::vec3 SafeNormalize(glm::vec3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

glm::vec3 RandomPointIn(const Engine::Bounds& b, float y) {
    using Vastel::Common::Utils::MorlRandom;
    const float x = MorlRandom::Float(b.center.x - b.extents.x, b.center.x + b.extents.x);
    const float z = MorlRandom::Float(b.center.z - b.extents.z, b.center.z + b.extents.z);
    return {x, y, z};
}

namespace {
// Left-handed: +Z looks along the direction.
glm::quat LookRotation(glm::vec3 dir) {
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), dir);
    // Looking straight up or down is parallel to the Y axis and gives a zero cross product, so the
    // X axis stands in as right.
    if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(dir, right);
    return glm::quat_cast(glm::mat3(right, up, dir));
}
}  // namespace

void LookAtYaw(Engine::Transform& transform, glm::vec3 target, float factor) {
    const glm::vec3 d = target - transform.position();
    if (glm::length(d) <= 0.01f) return;
    // The clamp stops a large factor from turning past the target. The blend is a full 3D
    // rotation; pitch and roll are dropped only afterwards, which keeps the enemy upright.
    const glm::quat turned = glm::slerp(transform.rotation(), LookRotation(glm::normalize(d)), std::clamp(factor, 0.0f, 1.0f));
    transform.SetEulerAngles({0.0f, Engine::QuatToEuler(turned).y, 0.0f});
}

}  // namespace Tolvarin::Core::Enemies::Motion
