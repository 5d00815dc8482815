// One named sound of the game (music, a footstep loop, a click...): its clip, the
// mixer group it plays on, its volume and fade times, and the player that plays it,
// created on first use by the hub's audio service and kept for the run.
#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Scripts/Core/Audio/AudioMixerGroupType.h"

namespace Engine {
class AssetReader;
class AudioClip;
}

namespace Tolvarin::Core::Audio {

class AudioTrackPlayer;

class AudioTrackItem {
public:
    const Engine::AudioClip* Clip = nullptr;
    AudioMixerGroupType AudioMixerType = AudioMixerGroupType::Sfx;
    float Volume = 1.0f;
    float FadeInDuration = 3.0f;
    float FadeOutDuration = 2.0f;

    // The catalogue's name for it ("Music", "Hit"...).
    std::string Name;
    // How often it started playing this run.
    int PlayCount = 0;

    void Read(const Engine::AssetReader& reader);

    // Looping background (music, ambience): fades out what plays, then fades in.
    void PlayBackground(const Engine::AudioClip* clip = nullptr);
    void StopBackground();
    void PlayOneShot(const Engine::AudioClip* clip = nullptr);
    // A loop while shouldPlay (footsteps, swimming), faded out when it ends.
    void PlayContinuous(bool shouldPlay, const Engine::AudioClip* clip = nullptr);

    // Null with the do-nothing audio service.
    AudioTrackPlayer* GetPlayer();
    // The player if one was made; never makes one.
    AudioTrackPlayer* CachedPlayer() const { return _player.Get(); }

private:
    Engine::Ref<AudioTrackPlayer> _player;
};

}  // namespace Tolvarin::Core::Audio
