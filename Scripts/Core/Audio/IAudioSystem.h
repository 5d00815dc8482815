// The hub's audio service: the named tracks, a player per track on its mixer
// group, and the group volumes the settings screen reads, applies and stores.
#pragma once

#include "Scripts/Core/Audio/AudioMixerGroupType.h"

namespace Engine { class AudioClip; }

namespace Tolvarin::Core::Audio {

class AudioTracksData;
class AudioTrackItem;
class AudioTrackPlayer;

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;

    // Null when no track catalogue is loaded.
    virtual AudioTracksData* Tracks() const = 0;
    // Null when this service plays nothing.
    virtual AudioTrackPlayer* CreateAudioPlayer(AudioTrackItem& trackItem, AudioMixerGroupType mixerType) = 0;
    // Linear volume, 0..1.
    virtual float GetVolume(AudioMixerGroupType type) const = 0;
    // Applies and stores a group's volume.
    virtual void SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType type, float volume) = 0;
    // Applies a group's volume at once without storing it (a slider being dragged).
    virtual void SetVolume(AudioMixerGroupType type, float volume) = 0;

    // One-line playback of a catalogue track, e.g. PlayOneShot(&AudioTracksData::Hit);
    // each does nothing without a catalogue.
    using Track = AudioTrackItem AudioTracksData::*;
    void PlayOneShot(Track track, const Engine::AudioClip* clip = nullptr);
    void PlayBackground(Track track, const Engine::AudioClip* clip = nullptr);
    void StopBackground(Track track);
    void PlayContinuous(Track track, bool shouldPlay, const Engine::AudioClip* clip = nullptr);
};

}  // namespace Tolvarin::Core::Audio
