// The play screen's aim feedback: the crosshair dot, which grows on an aim target,
// and the dig and attack progress fills around it; and the key legend.
#pragma once

namespace Engine { class Canvas; class RectTransform; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Player { class AttackProgressIndicatorUI; class DigProgressIndicatorUI; }

namespace Tolvarin::App {

struct PlayHud {
    Engine::Canvas* Canvas = nullptr;
    Engine::RectTransform* AimDot = nullptr;
    Player::DigProgressIndicatorUI* DigProgress = nullptr;
    Player::AttackProgressIndicatorUI* AttackProgress = nullptr;
};

PlayHud CreatePlayHud(Core::Players::IDudePlayer* player);

}  // namespace Tolvarin::App
