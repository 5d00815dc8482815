// The hub's audio service, a component beside the hub: owns the running mixer and
// its three volume groups, restores their volumes from the preference store, gives
// each track its player under this object (so players outlive scene loads), and
// reports the volumes and the tracks played in the state snapshot.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Game/Audio/AudioMixerConfig.h"

namespace Engine {
class AudioMixer;
class AudioMixerData;
}

namespace Tolvarin::Game::Audio {

class AudioSystemData;

class AudioSystem final : public Engine::Component, public Core::Audio::IAudioSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Without them the component reads the shipped AudioSystemData when it wakes.
    void SetEditorFields(const AudioSystemData& data);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Core::Audio::AudioTracksData* Tracks() const override { return _tracks; }
    Core::Audio::AudioTrackPlayer* CreateAudioPlayer(Core::Audio::AudioTrackItem& trackItem,
                                                     Core::Audio::AudioMixerGroupType mixerType) override;
    float GetVolume(Core::Audio::AudioMixerGroupType type) const override;
    void SaveMixerSettingsToPlayerPrefs(Core::Audio::AudioMixerGroupType type, float volume) override;
    void SetVolume(Core::Audio::AudioMixerGroupType type, float volume) override;

    Engine::AudioMixer* Mixer() const { return _mixer.get(); }

private:
    // False when the mixer does not expose the group's parameter (logged).
    bool ApplyToMixer(const AudioMixerConfig& config);
    AudioMixerConfig* ConfigOf(Core::Audio::AudioMixerGroupType type);

    Core::Audio::AudioTracksData* _tracks = nullptr;
    std::string _trackPlayerTemplate;
    const Engine::AudioMixerData* _masterMixer = nullptr;
    std::vector<AudioMixerConfig> _mixerConfigs;
    bool _hasFields = false;

    std::map<Core::Audio::AudioMixerGroupType, std::size_t> _configByType;
    std::unique_ptr<Engine::AudioMixer> _mixer;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Game::Audio
