// Starts the music (and the ambience of a world scene) when its scene starts, and
// fades the ambience out when the scene goes, as the mode controllers do; it stands
// in for them in the scenes that have none yet.
#pragma once

#include "Engine/Core/Component.h"

namespace Tolvarin::Game::Audio {

class SceneMusic : public Engine::Component {
public:
    bool _withAmbience = false;

    void Start() override;
    void OnDisable() override;
};

}  // namespace Tolvarin::Game::Audio
