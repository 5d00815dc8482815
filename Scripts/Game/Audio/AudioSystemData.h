// What the audio service is built from ("Audio/AudioSystem.json"): the track
// catalogue, the track-player template, the mixer layout and the volume groups.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Game/Audio/AudioMixerConfig.h"

namespace Engine { class AudioMixerData; }
namespace Tolvarin::Core::Audio { class AudioTracksData; }

namespace Tolvarin::Game::Audio {

class AudioSystemData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Audio/AudioSystem.json";

    Core::Audio::AudioTracksData* Tracks = nullptr;
    std::string _trackPlayerTemplate;
    Engine::AudioMixerData* _masterMixer = nullptr;
    std::vector<AudioMixerConfig> _mixerConfigs;

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Game::Audio
