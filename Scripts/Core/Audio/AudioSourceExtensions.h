// Volume fades of an audio source as frame-stepped tasks on unscaled time, so they
// run on while the game is paused.
#pragma once

#include <functional>

#include "Engine/Core/Task.h"

namespace Engine { class AudioSource; }

namespace Tolvarin::Core::Audio {

class AudioSourceExtensions {
public:
    static constexpr float STOP_PLAY_VOLUME = 0.0f;

    // From fromVolume to toVolume over fadeTime seconds, ending exactly on toVolume,
    // then the callback (if any). With fadeTime 0 it all happens at once.
    static Engine::Task Fade(Engine::AudioSource& source, float fromVolume, float toVolume, float fadeTime,
                             std::function<void()> callback = {});
    // To silence from the current volume; the source keeps playing.
    static Engine::Task FadeStop(Engine::AudioSource& source, float fadeTime);
};

}  // namespace Tolvarin::Core::Audio
