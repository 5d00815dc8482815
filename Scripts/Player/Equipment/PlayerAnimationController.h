// Writes the avatar animator's four parameters: grounded, the run direction (damped)
// and whether the hand is working.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class Animator; }

namespace Tolvarin::Player {

class PlayerAnimationController : public Engine::Component {
public:
    static constexpr const char* GROUNDED_ANIM_PARAM = "Grounded";
    static constexpr const char* RUN_X_ANIM_PARAM = "RunX";
    static constexpr const char* RUN_Z_ANIM_PARAM = "RunZ";
    static constexpr const char* INTERACT_ANIM_PARAM = "Interact";
    static constexpr float RunDampTime = 0.1f;

    // Editor-set; the animator on the same object when left empty.
    Engine::Animator* _animator = nullptr;

    void UpdateGroundedAnim(bool grounded);
    void UpdateRunAnim(const glm::vec3& direction);
    void UpdateInteractAnim(bool interact);

protected:
    void Awake() override;
};

}  // namespace Tolvarin::Player
