// Beside an enemy's part animator: when the death animation reaches its end the
// animator stops, so the body stays in its last death pose.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine { class PartAnimator; }

namespace Tolvarin::Core::Enemies {

class EnemyAnimEventProcessor : public Engine::Component {
public:
    // The animation event the death clip raises at its end.
    static constexpr const char* DeathAnimEndEvent = "DeathAnimEnd";

    // Editor-set.
    Engine::PartAnimator* _animator = nullptr;

    void ProcessDeathAnimEndEvent();

    void OnEnable() override;
    void OnDisable() override { _subscription.Reset(); }

private:
    Engine::Subscription _subscription;
};

}  // namespace Tolvarin::Core::Enemies
