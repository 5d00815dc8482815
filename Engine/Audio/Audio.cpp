/*
 * Owns the process's sound device and chooses its kind. Open picks a null device when headless,
 * muted or without working sound hardware, and the SDL mixer otherwise. Device falls back to a
 * static null device before Open and after Close, so it always has one to return.
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

NullAudioDevice& Fallback() {
    static NullAudioDevice device;
    return device;
}

}  // namespace

AudioDevice& Audio::Device() {
    auto& device = Current();
    return device ? *device : Fallback();
}

void Audio::Open(bool headless, bool mute) {
    // Destroys the old device before the new one is created.
    Close();
    if (headless) {
        Current() = std::make_unique<NullAudioDevice>("null");
        return;
    }
    if (mute) {
        Current() = std::make_unique<NullAudioDevice>("muted");
        Log::Info("Sound muted (--mute)");
        return;
    }
    std::string error;
    Current() = CreateSdlMixerDevice(error);
    if (!Current()) {
        Log::Warning("No sound device (" + error + "); the game plays silently");
        Current() = std::make_unique<NullAudioDevice>("silent");
    }
}

void Audio::Close() { Current().reset(); }

NullAudioDevice* Audio::Recorder() { return dynamic_cast<NullAudioDevice*>(&Device()); }

}  // namespace Engine
