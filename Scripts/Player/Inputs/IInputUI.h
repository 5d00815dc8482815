// One complete set of on-screen controls as the input layer uses it: shown or
// hidden, switched between the walk, fly and swim buttons, and the look zone's delta.
#pragma once

#include <glm/glm.hpp>

namespace Tolvarin::Player::Inputs {

class IInputUI {
public:
    virtual ~IInputUI() = default;
    // Activates or deactivates the whole set.
    virtual void Enable(bool enabled) = 0;
    // Shows or hides its canvas only.
    virtual void View(bool visible) = 0;
    virtual void ToggleFlyScheme(bool isFlying, bool canFly) = 0;
    virtual void ToggleSwimScheme(bool isSwimming, bool isBelowWater) = 0;
    // The look zone's delta and true when the set has a look zone; (0, 0) and false otherwise.
    virtual bool TryGetLookZoneValue(glm::vec2& delta) const = 0;
};

}  // namespace Tolvarin::Player::Inputs
