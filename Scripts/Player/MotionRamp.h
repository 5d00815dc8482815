// The speed ramps that walking, flight and swimming share: a speed moves toward
// its target at a rate per second, in thousandths (halves to even) as the tuning
// assumes, and snaps to the target inside a dead band.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "Engine/Core/Transform.h"

namespace Tolvarin::Player {

inline float RoundThousandths(float v) { return std::nearbyint(v * 1000.0f) / 1000.0f; }

// Outside target ± deadBand the speed moves toward goal (the target scaled by the
// input's strength for walking); inside it, it is the target.
inline float RampSpeed(float current, float target, float goal, float rate, float dt, float deadBand = 0.1f) {
    if (current < target - deadBand || current > target + deadBand)
        return RoundThousandths(current + (goal - current) * std::clamp(dt * rate, 0.0f, 1.0f));
    return target;
}

// The move input turned into a unit direction along the avatar's right and forward.
inline glm::vec3 MoveDirection(const Engine::Transform& avatar, const glm::vec2& moveInput) {
    const float magnitude = glm::length(moveInput);
    if (magnitude <= 1e-5f) return glm::vec3(0.0f);
    const glm::vec2 d = moveInput / magnitude;
    const glm::vec3 world = avatar.right() * d.x + avatar.forward() * d.y;
    const float length = glm::length(world);
    return length > 1e-5f ? world / length : glm::vec3(0.0f);
}

// One frame of horizontal motion at a ramped speed toward maxSpeed (0 without input).
inline glm::vec3 RampedHorizontalMotion(const Engine::Transform& avatar, const glm::vec2& moveInput, const glm::vec3& velocity,
                                        float maxSpeed, float rate, float dt, float& speed) {
    const bool noInput = glm::dot(moveInput, moveInput) < 1e-10f;
    const float target = noInput ? 0.0f : maxSpeed;
    const float current = glm::length(glm::vec2(velocity.x, velocity.z));
    speed = RampSpeed(current, target, target * glm::length(moveInput), rate, dt);
    return noInput ? glm::vec3(0.0f) : MoveDirection(avatar, moveInput) * (speed * dt);
}

}  // namespace Tolvarin::Player
