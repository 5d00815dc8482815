/*
 * Resolves a member pointer such as &AudioTracksData::Hit against the current catalogue and hands
 * the call to that track. A null clip is passed on as it is, and the track then uses its own.
 */
#include "Scripts/Core/Audio/IAudioSystem.h"

#include "Scripts/Core/Audio/AudioTracksData.h"

namespace Tolvarin::Core::Audio {

void IAudioSystem::PlayOneShot(Track track, const Engine::AudioClip* clip) {
    if (auto* tracks = Tracks()) (tracks->*track).PlayOneShot(clip);
}

void IAudioSystem::PlayBackground(Track track, const Engine::AudioClip* clip) {
    if (auto* tracks = Tracks()) (tracks->*track).PlayBackground(clip);
}

void IAudioSystem::StopBackground(Track track) {
    if (auto* tracks = Tracks()) (tracks->*track).StopBackground();
}

void IAudioSystem::PlayContinuous(Track track, bool shouldPlay, const Engine::AudioClip* clip) {
    if (auto* tracks = Tracks()) (tracks->*track).PlayContinuous(shouldPlay, clip);
}

}  // namespace Tolvarin::Core::Audio
