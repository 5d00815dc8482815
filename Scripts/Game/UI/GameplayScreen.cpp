#include "Scripts/Game/UI/GameplayScreen.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Player/AttackProgressIndicatorUI.h"
#include "Scripts/Game/Things/ThingInteractUI.h"
#include "Scripts/Player/DigProgressIndicatorUI.h"

namespace Tolvarin::Game::UI {

void GameplayScreen::Init(Core::Players::IDudePlayer* player) {
    _player = player;
    if (_digProgressIndicator) _digProgressIndicator->Init(player);
    if (_attackProgressIndicator) _attackProgressIndicator->Init(player);
    if (_thingInteractUI) _thingInteractUI->Init(player);
}

void GameplayScreen::Update() {
    if (!_aimDot || !_player) return;
    const Core::Players::PlayerInteractHit hit = _player->Hit();
    // The solid ground below the world floor is a hit with no occupant: no growth there.
    _aimDot->transform().SetLocalScale(hit.Success && hit.HitItem ? _aimHitScale : glm::vec3(1.0f));
}

}  // namespace Tolvarin::Game::UI
