/*
 * Plays clips through the current audio device on a voice taken when Play first needs one and kept
 * until the component is destroyed. Volume, output and mixer changes all meet in ApplyGain, which
 * does nothing until there is a voice.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"

namespace Engine {

AudioSource::~AudioSource() {
    if (_voice >= 0) Audio::Device().ReleaseVoice(_voice);
}

void AudioSource::OnDestroy() {
    if (_voice >= 0) Audio::Device().ReleaseVoice(_voice);
    // Forgetting the voice keeps the destructor from releasing it again, when another source may
    // already hold it.
    _voice = -1;
    _mixerChanged.Reset();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyGain();
}

void AudioSource::SetOutput(AudioMixer* mixer, AudioMixerGroup* group) {
    _group = group;
    _mixerChanged = mixer ? mixer->changed.Subscribe([this] { ApplyGain(); }) : Subscription{};
    ApplyGain();
}

float AudioSource::EffectiveGain() const { return _volume * (_group ? _group->Gain() : 1.0f); }

void AudioSource::ApplyGain() {
    if (_voice >= 0) Audio::Device().SetGain(_voice, EffectiveGain());
}

bool AudioSource::EnsureVoice() {
    if (_voice < 0) _voice = Audio::Device().AllocateVoice();
    return _voice >= 0;
}

void AudioSource::Play() {
    if (!_clip || !EnsureVoice()) return;
    Audio::Device().Play(_voice, *_clip, _loop, EffectiveGain());
}

void AudioSource::Stop() {
    if (_voice >= 0) Audio::Device().Stop(_voice);
}

bool AudioSource::isPlaying() const { return _voice >= 0 && Audio::Device().IsPlaying(_voice); }

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    // The gain is fixed at the start: later volume or mixer changes reach only the source's own
    // voice.
    if (clip) Audio::Device().PlayOneShot(*clip, EffectiveGain() * std::max(volumeScale, 0.0f));
}

}  // namespace Engine
