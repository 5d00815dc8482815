// Base of the HUD fills that follow one progress value of the player's aim.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine { class Image; }
namespace Tolvarin::Core::Players { class IDudePlayer; struct PlayerInteractHit; }

namespace Tolvarin::Player {

class HitProgressIndicatorUI : public Engine::Component {
public:
    // Editor-set.
    Engine::Image* _visual = nullptr;

    void Init(Core::Players::IDudePlayer* player) { _player = player; }

protected:
    void Update() override;
    virtual float Progress(const Core::Players::PlayerInteractHit& hit) const = 0;

private:
    Core::Players::IDudePlayer* _player = nullptr;
};

}  // namespace Tolvarin::Player
