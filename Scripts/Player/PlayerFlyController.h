// Creative flight, the avatar's first motion source: the scheme toggle (G, the
// on-screen fly button) switches it, remembered in "IsCreativeInput"; while it
// flies there is no gravity, it moves at the fly speed and rises or sinks on the
// ascent and descent inputs, and hovers without them.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Player/MotionAction.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Player {

class PlayerMovementController;

class PlayerFlyController : public Engine::Component {
public:
    static constexpr const char* PreferenceKey = "IsCreativeInput";

    // Editor-set.
    int _priority = 1;
    float _flySpeed = 10.0f;
    float _speedChangeRate = 10.0f;

    // Allowed (the fly boost) and switched on: only then does the source move the avatar.
    bool IsFlying() const { return _canFly && _isFlying; }
    // Stores the switch, also in the preference store (written at once).
    void SetIsFlying(bool value);
    bool CanFly() const { return _canFly; }
    // The fly boost's say: allows or forbids flight and switches flying on either way.
    void ActivateFlying(bool canFly);
    // Allows or forbids flight and leaves the player's own switch (G) as it was.
    void AllowFlying(bool canFly);
    const MotionAction* FlyAction() const { return _flyAction.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSchemeToggle();
    void FlyMotion();
    void RefreshScheme();

    static constexpr float _speedOffset = 0.1f;
    bool _canFly = true;
    bool _isFlying = true;
    float _speed = 0.0f;
    float _verticalSpeed = 0.0f;
    PlayerMovementController* _movement = nullptr;
    Core::Players::IDudePlayer* _player = nullptr;
    std::unique_ptr<MotionAction> _flyAction;
    Engine::Subscription _schemeToggle;
};

}  // namespace Tolvarin::Player
