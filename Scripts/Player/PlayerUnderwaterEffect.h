// The underwater screen object (a blue wash over the view): shown while the eye is
// under water, the flag shared with the sky through its data asset.
#pragma once

#include "Engine/Core/Component.h"

namespace Tolvarin::Player {

class PlayerUnderwaterEffectData;

class PlayerUnderwaterEffect : public Engine::Component {
public:
    PlayerUnderwaterEffectData* _data = nullptr;

    bool IsUnderwater() const;
    // Shows or hides this component's object when the flag changes.
    void View(bool isUnderwater);
};

}  // namespace Tolvarin::Player
