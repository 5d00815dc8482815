/*
 * Scales each turn by frame time, so the speed does not depend on the frame rate.
 */
#include "Modules/Inventory/PickItemEffect.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Corvane::Stockroom {

void PickItemEffect::Update() {
    // An axis of near-zero length cannot be normalised.
    if (glm::length(_rotateAxis) < 1e-6f) return;
    glm::quat turn = glm::angleAxis(glm::radians(_speed * Engine::Time::deltaTime()), glm::normalize(_rotateAxis));
    transform().SetLocalRotation(transform().localRotation() * turn);
}

}  // namespace Corvane::Stockroom
