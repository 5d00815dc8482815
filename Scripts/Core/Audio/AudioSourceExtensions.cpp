/*
 * Steps a source's volume once a frame along a straight line; stopping is the same fade with
 * silence as its goal.
 */
#include "Scripts/Core/Audio/AudioSourceExtensions.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"

namespace Tolvarin::Core::Audio {

Engine::Task AudioSourceExtensions::Fade(Engine::AudioSource& source, float fromVolume, float toVolume, float fadeTime,
                                         std::function<void()> callback) {
    // The task belongs to the source's player, so it ends before the source does.
    if (fadeTime > 0.0f) {
        float timer = 0.0f;
        while (timer < fadeTime) {
            timer += Engine::Time::unscaledDeltaTime();
            // The clamp keeps a long last frame from overshooting. Half a second into a two-second
            // fade from 1 to 0 the volume is 0.75.
            source.SetVolume(fromVolume + std::clamp(timer / fadeTime, 0.0f, 1.0f) * (toVolume - fromVolume));
            co_await Engine::NextFrame{};
        }
    }
    source.SetVolume(toVolume);
    if (callback) callback();
}

Engine::Task AudioSourceExtensions::FadeStop(Engine::AudioSource& source, float fadeTime) {
    // The starting volume is read here, when the fade is requested.
    return Fade(source, source.volume(), STOP_PLAY_VOLUME, fadeTime);
}

}  // namespace Tolvarin::Core::Audio
