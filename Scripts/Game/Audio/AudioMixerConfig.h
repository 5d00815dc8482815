// One mixer group the player sets the volume of: its type, the mixer group it
// drives and its linear volume. "{Type}Volume" names both the mixer's exposed
// parameter and the preference key.
#pragma once

#include <string>

#include "Scripts/Core/Audio/AudioMixerGroupType.h"

namespace Engine { class AssetReader; }

namespace Tolvarin::Game::Audio {

struct AudioMixerConfig {
    Core::Audio::AudioMixerGroupType Type = Core::Audio::AudioMixerGroupType::Master;
    std::string Group;  // the mixer group's name
    float LinearVolume = 1.0f;

    void Read(const Engine::AssetReader& reader);

    std::string VolumeParamName() const;
    float DecibelVolume() const { return LinearToDecibel(LinearVolume); }
    void Init(float linearVolume) { SetLinearVolume(linearVolume); }
    void SetLinearVolume(float linearVolume) { LinearVolume = linearVolume; }

    // -144 dB for silence, else 20 log10 v.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibels);
    // A stored or requested volume within 0..1; one not finite gives fallback.
    static float Sanitize(float linear, float fallback);
};

const char* GroupTypeName(Core::Audio::AudioMixerGroupType type);

}  // namespace Tolvarin::Game::Audio
