/*
 * Moves the shared frame clocks: a 0.02 s frame at time scale 0.5 adds 0.02 to unscaled time and
 * 0.01 to time.
 */
#include "Engine/Core/Time.h"

namespace Engine {

void Time::Reset(double fixedDelta) {
    s = TimeState{};
    s.fixedDelta = fixedDelta;
}

void Time::Advance(double unscaledDelta) {
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * static_cast<double>(s.timeScale);
    s.unscaledTime += unscaledDelta;
    s.time += s.delta;
    ++s.frame;
}

void Time::AdvanceRealtime(double seconds) { s.realtime += seconds; }

}  // namespace Engine
