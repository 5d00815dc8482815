/*
 * Reads the settings of one volume group and converts between the linear volume it holds and the
 * decibels a mixer takes.
 */
#include "Scripts/Game/Audio/AudioMixerConfig.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Game::Audio {

using Core::Audio::AudioMixerGroupType;

const char* GroupTypeName(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master: return "Master";
        case AudioMixerGroupType::Music: return "Music";
        case AudioMixerGroupType::Sfx: return "Sfx";
    }
    // Reached only by a value outside the three enumerators.
    return "Master";
}

void AudioMixerConfig::Read(const Engine::AssetReader& reader) {
    int type = 0;
    reader.Field("Type", type);
    // Tested while still a plain int, because the cast below accepts any number.
    if (type < 0 || type > 2) reader.Fail("Type", "must be 0 (Master), 1 (Music) or 2 (Sfx)");
    Type = static_cast<AudioMixerGroupType>(type);
    reader.Field("Group", Group);
    reader.Optional("LinearVolume", LinearVolume);
}

std::string AudioMixerConfig::VolumeParamName() const { return std::string(GroupTypeName(Type)) + "Volume"; }

float AudioMixerConfig::LinearToDecibel(float linear) {
    // log10 of zero is minus infinity and of a negative number NaN, so both end at a finite floor.
    if (linear <= 0.0f) return -144.0f;
    // Full volume gives 0 dB and 0.5 about -6 dB.
    return 20.0f * std::log10(linear);
}

// Inverts LinearToDecibel except at silence: -144 dB gives about 0.00000006, not 0.
float AudioMixerConfig::DecibelToLinear(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

float AudioMixerConfig::Sanitize(float linear, float fallback) {
    // Has to come before the clamp, which would let NaN through and turn infinity into 1.
    if (!std::isfinite(linear)) return fallback;
    return std::clamp(linear, 0.0f, 1.0f);
}

}  // namespace Tolvarin::Game::Audio
