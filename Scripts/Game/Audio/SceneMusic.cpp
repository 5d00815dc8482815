/*
 * Asks the hub's audio service for background tracks when the scene starts, and does nothing
 * without an initialized hub.
 */
#include "Scripts/Game/Audio/SceneMusic.h"

#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Audio {

using Core::Audio::AudioTracksData;

void SceneMusic::Start() {
    auto* hub = GameHub::One();
    if (!hub || !hub->IsInitialized()) return;
    hub->Audio().PlayBackground(&AudioTracksData::Music);
    if (_withAmbience) hub->Audio().PlayBackground(&AudioTracksData::Ambience);
}

// Only the ambience is stopped; the music plays on. The hub is looked up and tested again because
// it may be gone by now.
void SceneMusic::OnDisable() {
    auto* hub = GameHub::One();
    if (_withAmbience && hub && hub->IsInitialized()) hub->Audio().StopBackground(&AudioTracksData::Ambience);
}

}  // namespace Tolvarin::Game::Audio
