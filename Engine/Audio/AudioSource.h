// A component that plays clips on one voice of the audio device: a clip looped or
// once, and one-shots on top. Its gain is its volume times its mixer group's gain,
// applied again whenever either changes.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip* clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float volume() const { return _volume; }
    void SetVolume(float volume);
    AudioMixerGroup* outputAudioMixerGroup() const { return _group; }
    // mixer: the mixer the group belongs to, so a change there reaches this source.
    void SetOutput(AudioMixer* mixer, AudioMixerGroup* group);

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    float EffectiveGain() const;

    void OnDestroy() override;

private:
    void ApplyGain();
    bool EnsureVoice();

    const AudioClip* _clip = nullptr;
    bool _loop = false;
    float _volume = 1.0f;
    AudioMixerGroup* _group = nullptr;
    Subscription _mixerChanged;
    int _voice = -1;
};

}  // namespace Engine
