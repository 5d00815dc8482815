// Fills an image with the remaining dig fraction of the player's aim.
#pragma once

#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Player/HitProgressIndicatorUI.h"

namespace Tolvarin::Player {

class DigProgressIndicatorUI : public HitProgressIndicatorUI {
protected:
    float Progress(const Core::Players::PlayerInteractHit& hit) const override { return hit.DigProgress; }
};

}  // namespace Tolvarin::Player
