// Stands in for the audio service when no audio component sits beside the hub:
// no track gets a player, so every playback call does nothing.
#pragma once

#include "Scripts/Core/Audio/IAudioSystem.h"

namespace Tolvarin::Core::Audio {

class NullAudioSystem final : public IAudioSystem {
public:
    AudioTracksData* Tracks() const override { return _tracks; }
    void SetTracks(AudioTracksData* tracks) { _tracks = tracks; }

    AudioTrackPlayer* CreateAudioPlayer(AudioTrackItem&, AudioMixerGroupType) override { return nullptr; }
    float GetVolume(AudioMixerGroupType) const override { return 1.0f; }
    void SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType, float) override {}
    void SetVolume(AudioMixerGroupType, float) override {}

private:
    AudioTracksData* _tracks = nullptr;
};

}  // namespace Tolvarin::Core::Audio
