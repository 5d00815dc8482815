// Fills an image with the health fraction of what the player attacks.
#pragma once

#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Player/HitProgressIndicatorUI.h"

namespace Tolvarin::Player {

class AttackProgressIndicatorUI : public HitProgressIndicatorUI {
protected:
    float Progress(const Core::Players::PlayerInteractHit& hit) const override { return hit.AttackProgress; }
};

}  // namespace Tolvarin::Player
