// One source of the avatar's motion (flight, swimming, walking): asked each frame
// in priority order, the first active one moves the avatar.
#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace Tolvarin::Player {

class MotionAction {
public:
    // action computes this frame's motion and stores it with UpdateResult; fallCheck,
    // when given, answers whether fall damage is skipped now.
    MotionAction(int priority, std::function<void()> action, std::function<bool()> fallCheck = {})
        : Priority(priority), _action(std::move(action)), _fallCheckAction(std::move(fallCheck)) {}

    const int Priority;

    bool Execute(glm::vec3& motion) {
        if (_action) _action();
        motion = _motion;
        return _isActive;
    }
    void UpdateResult(bool isActive, const glm::vec3& motion) {
        _isActive = isActive;
        _motion = motion;
    }
    bool SkipFallDamage() const { return !_fallCheckAction || _fallCheckAction(); }

private:
    bool _isActive = false;
    std::function<void()> _action;
    std::function<bool()> _fallCheckAction;
    glm::vec3 _motion{0.0f};
};

}  // namespace Tolvarin::Player
