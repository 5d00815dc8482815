// Plays one track on its own audio source routed to the track's mixer group:
// background music with fade-out, swap and fade-in, continuous loops with a
// cancellable fade-out, and one-shots on top.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}

namespace Tolvarin::Core::Audio {

class AudioTrackItem;

class AudioTrackPlayer : public Engine::Component {
public:
    // The template's name; the audio service instantiates it per track.
    static constexpr const char* TemplateName = "AudioTrackPlayer";

    void Init(AudioTrackItem& track, Engine::AudioMixer* mixer, Engine::AudioMixerGroup* group);
    void Start() override;

    void PlayBackground(const Engine::AudioClip* clip);
    void StopBackground(bool immediately);
    void PlayOneShot(const Engine::AudioClip* clip);
    void PlayContiniousSound(const Engine::AudioClip* clip);
    void StopContiniousSound();

    Engine::AudioSource* Source() const { return _audioSource; }
    AudioTrackItem* Track() const { return _track; }

private:
    void TransitionToMusicClip(const Engine::AudioClip* clip);
    void EnsureSource();
    void CountPlay();

    Engine::AudioSource* _audioSource = nullptr;
    AudioTrackItem* _track = nullptr;
    bool _fadingOut = false;  // a continuous sound is on its way to silence
};

}  // namespace Tolvarin::Core::Audio
