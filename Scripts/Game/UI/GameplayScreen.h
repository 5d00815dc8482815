// The play screen's aim feedback: the crosshair dot, which grows while the aim rests
// on a block or thing, and the dig and attack progress around it.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class RectTransform; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Player {
class AttackProgressIndicatorUI;
class DigProgressIndicatorUI;
}  // namespace Tolvarin::Player
namespace Tolvarin::Game::Things { class ThingInteractUI; }

namespace Tolvarin::Game::UI {

class GameplayScreen : public Engine::Component {
public:
    Engine::RectTransform* _aimDot = nullptr;
    ::Tolvarin::Player::DigProgressIndicatorUI* _digProgressIndicator = nullptr;
    ::Tolvarin::Player::AttackProgressIndicatorUI* _attackProgressIndicator = nullptr;
    Things::ThingInteractUI* _thingInteractUI = nullptr;
    glm::vec3 _aimHitScale{1.5f};

    void Init(Core::Players::IDudePlayer* player);

protected:
    void Update() override;

private:
    Core::Players::IDudePlayer* _player = nullptr;
};

}  // namespace Tolvarin::Game::UI
