// The fog volume around the player: when the level starts it grows from its
// initial size to the world's fog distance over a few seconds (unscaled, so also
// while paused); disabling it snaps it to the full size.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Task.h"

namespace Tolvarin::Player {

class PlayerFogEffect : public Engine::Component {
public:
    glm::vec3 _initialDistance{16.0f};
    float _fogDistanceMultiplier = 0.9f;
    float _fogScaleAnimDuration = 10.0f;

    glm::vec3 TargetScale() const { return _target; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Engine::Task Grow();
    glm::vec3 _target{1.0f};
    bool _started = false;
};

}  // namespace Tolvarin::Player
