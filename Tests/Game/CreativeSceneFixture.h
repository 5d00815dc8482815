// Scene 2 booted through the menu as the game does, for tests that play it in-process.
#pragma once

#include "App/Scenes.h"
#include "Engine/Core/Runtime.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Player/Dude.h"

namespace TestSupport {

class CreativeSceneFixture : public InputFixture {
protected:
    // Loads the menu, then the creative world, and runs settleFrames (the player lands in
    // about 60); dude is the avatar, or null when the scene has none.
    void BootCreativeWorld(int settleFrames) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(2);
        Frames(settleFrames);
        dude = runtime->FindObjectOfType<Tolvarin::Player::Dude>();
    }

    Tolvarin::Player::Dude* dude = nullptr;
};

}  // namespace TestSupport
