/*
 * Each frame, writes the subclass's Progress value for the player's current hit into the image
 * fill, once Init has supplied a player.
 */
#include "Scripts/Player/HitProgressIndicatorUI.h"

#include "Engine/UI/Image.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"

namespace Tolvarin::Player {

void HitProgressIndicatorUI::Update() {
    if (_visual && _player) _visual->SetFillAmount(Progress(_player->Hit()));
}

}  // namespace Tolvarin::Player
