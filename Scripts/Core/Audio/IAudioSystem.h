// The hub's audio service: the named tracks, a player per track on its mixer
// group, and the group volumes the settings screen reads and stores.
#pragma once

#include "Scripts/Core/Audio/AudioMixerGroupType.h"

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
    virtual void SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType type, float volume) = 0;
};

}  // namespace Tolvarin::Core::Audio
