// What the survival and creative controllers do alike: the storage's save timing,
// waiting for the world writer, and announcing a loaded world (its events, music and
// ambience).
#pragma once

#include <string>

namespace Engine { class AudioClip; }

namespace Tolvarin::Game::Modes::ModeSupport {

// The storage's autosave interval and minimum gap between saves (60 s and 3 s without storage).
float SaveInterval();
float SaveMinGap();
// One chunk writer at a time: the next scene's load must not race a save.
void WaitForWorldWrites();
// Raises WorldLoadedEvent, then ShowWorldNameEvent with the name, and starts the music
// and ambience (null clips: the tracks' own).
void AnnounceWorldLoaded(const std::string& displayName, const Engine::AudioClip* music, const Engine::AudioClip* ambience);

}  // namespace Tolvarin::Game::Modes::ModeSupport
