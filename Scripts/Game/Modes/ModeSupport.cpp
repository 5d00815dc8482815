/*
 * Looks up the hub afresh on each call and keeps no state, so the controllers can use these
 * functions whether or not a hub exists. Without storage, the timings fall back to the constants
 * below and the wait returns at once.
 */
#include "Scripts/Game/Modes/ModeSupport.h"

#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Modes::ModeSupport {

namespace {

constexpr float DefaultSaveInterval = 60.0f;
constexpr float DefaultSaveMinGap = 3.0f;

Core::Persistence::GamePersistenceSystem* Storage() {
    auto* hub = GameHub::One();
    return hub ? hub->Storage() : nullptr;
}

}  // namespace

float SaveInterval() {
    auto* storage = Storage();
    return storage ? storage->SaveIntervalInSeconds() : DefaultSaveInterval;
}

float SaveMinGap() {
    auto* storage = Storage();
    return storage ? storage->SaveMinTriggerInSeconds() : DefaultSaveMinGap;
}

void WaitForWorldWrites() {
    if (auto* storage = Storage()) storage->WaitForWorldWrites();
}

void AnnounceWorldLoaded(const std::string& displayName, const Engine::AudioClip* music, const Engine::AudioClip* ambience) {
    // The events do not need an initialized hub, but the audio below does, so a world can be
    // announced without sound. The two event pointers are tested separately: one left unset does
    // not silence the other.
    if (auto* events = GameHub::FindEvents()) {
        if (events->WorldLoadedEvent) events->WorldLoadedEvent->Notify(std::string());
        if (events->ShowWorldNameEvent) events->ShowWorldNameEvent->Notify(displayName);
    }
    if (auto* hub = GameHub::One(); hub && hub->IsInitialized()) {
        using Core::Audio::AudioTracksData;
        hub->Audio().PlayBackground(&AudioTracksData::Music, music);
        hub->Audio().PlayBackground(&AudioTracksData::Ambience, ambience);
    }
}

}  // namespace Tolvarin::Game::Modes::ModeSupport
