// Swings a chest's lid about its back edge: open while the animator's "isOpened"
// is set, and for good once its "Open" trigger fired (a special chest stays open).
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tolvarin::Game::Things {

class ChestLid : public Engine::Component {
public:
    // Editor-set.
    Engine::Animator* _animator = nullptr;
    Engine::Transform* _lid = nullptr;
    float _openAngle = 100.0f;       // degrees up from closed
    float _degreesPerSecond = 360.0f;

    float Angle() const { return _angle; }

protected:
    void Update() override;

private:
    float _angle = 0.0f;
    bool _latched = false;
};

}  // namespace Tolvarin::Game::Things
