// Frame time. Scaled time stops at time scale 0; unscaled and real time go on.
// In fixed-step mode every frame lasts exactly the fixed delta, real time included,
// so headless runs are deterministic.
#pragma once

#include <cstdint>

namespace Engine {

struct TimeState {
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    std::int64_t frame = 0;
    float timeScale = 1.0f;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    double fixedDelta = 0.0;
};

class Time {
public:
    static float deltaTime() { return static_cast<float>(s.delta); }
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDelta); }
    static float time() { return static_cast<float>(s.time); }
    static double timeAsDouble() { return s.time; }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static double unscaledTimeAsDouble() { return s.unscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
    static double realtimeSinceStartupAsDouble() { return s.realtime; }
    static std::int64_t frameCount() { return s.frame; }

    static float timeScale() { return s.timeScale; }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0.0f ? 0.0f : scale; }

    static int targetFrameRate() { return s.targetFrameRate; }  // -1: as fast as possible
    static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }
    static int vSyncCount() { return s.vSyncCount; }
    static void SetVSyncCount(int count) { s.vSyncCount = count; }

    static bool fixedStep() { return s.fixedDelta > 0.0; }

    // Driven by the runtime.
    static void Reset(double fixedDelta);
    static void Advance(double unscaledDelta);   // starts a new frame
    static void AdvanceRealtime(double seconds);  // real time without a new frame
    static void SetRealtime(double seconds) { s.realtime = seconds; }
    static double fixedDelta() { return s.fixedDelta; }

private:
    static inline TimeState s{};
};

}  // namespace Engine
