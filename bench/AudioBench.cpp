// The cost of mixing: 16 looping sources through SDL2_mixer for one second of
// audio, on SDL's disk driver writing to /dev/null with no delay, so the mixer
// thread runs flat out and its wall time is its CPU time. The goal is under 2 % of
// one core: below 20 ms per second of audio.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL_mixer.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/Files.h"

namespace {

std::atomic<long long> g_mixedBytes{0};

void CountMixed(void*, Uint8*, int len) { g_mixedBytes += len; }

void BM_MixSixteenSourcesPerSecondOfAudio(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::string error;
    auto device = Engine::CreateSdlMixerDevice(error);
    if (!device) {
        state.SkipWithError(("no disk audio driver: " + error).c_str());
        return;
    }
    Engine::Paths::SetAssetsPath(TOLVARIN_DEFAULT_ASSETS_DIR);
    const char* files[] = {"Sounds/music.ogg", "Sounds/ambience.ogg", "Sounds/footsteps.ogg", "Sounds/thunder.ogg"};
    for (int i = 0; i < 16; ++i) {
        const Engine::AudioClip* clip = Engine::AudioClip::Load(files[i % 4]);
        if (!clip) {
            state.SkipWithError("shipped sounds missing");
            return;
        }
        int voice = device->AllocateVoice();
        device->Play(voice, *clip, true, 0.5f);
    }
    Mix_SetPostMix(CountMixed, nullptr);
    const long long bytesPerSecond = 44100LL * 2 * 2;
    for (auto _ : state) {
        long long start = g_mixedBytes.load();
        auto t0 = std::chrono::steady_clock::now();
        while (g_mixedBytes.load() - start < bytesPerSecond) std::this_thread::yield();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    Mix_SetPostMix(nullptr, nullptr);
}
BENCHMARK(BM_MixSixteenSourcesPerSecondOfAudio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
