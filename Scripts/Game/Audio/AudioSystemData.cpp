/*
 * Registers the audio settings as an asset type and reads its four fields.
 */
#include "Scripts/Game/Audio/AudioSystemData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Audio/AudioMixer.h"
#include "Scripts/Core/Audio/AudioTracksData.h"

namespace Tolvarin::Game::Audio {

ENGINE_REGISTER_ASSET(AudioSystemData);

void AudioSystemData::Read(const Engine::AssetReader& reader) {
    reader.Field("Tracks", Tracks);
    reader.Field("_trackPlayerTemplate", _trackPlayerTemplate);
    reader.Field("_masterMixer", _masterMixer);
    // Each type should appear once: when two entries share one, AudioSystem's index keeps the
    // later.
    reader.Field("_mixerConfigs", _mixerConfigs);
}

}  // namespace Tolvarin::Game::Audio
