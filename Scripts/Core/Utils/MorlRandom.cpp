/*
 * Forwards its draws to the engine's generator and adds a check for the two struct ranges only.
 * That check comes before the draw, so an inverted range uses up no random number.
 */
#include "Scripts/Core/Utils/MorlRandom.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Math/Random.h"

namespace Vastel::Common::Utils {

namespace {
constexpr const char* kInvertedRange = "({0}). Range Min value is bigger than Range Max value. Range [{1}, {2}]";

template <class T>
void WarnInverted(T min, T max) {
    Engine::Log::Warning(Engine::Format(kInvertedRange, "MorlRandom", min, max));
}
}  // namespace

int MorlRandom::Int(int fromInclusive, int toExclusive) { return Engine::Random::Range(fromInclusive, toExclusive); }

float MorlRandom::Float(float fromInclusive, float toInclusive) {
    return Engine::Random::Range(fromInclusive, toInclusive);
}

int MorlRandom::IntRange(const ::Vastel::Common::Utils::IntRange& range) {
    // Equal ends are not inverted: a range of 4 to 4 goes on to the draw without a warning.
    if (range.Min > range.Max) {
        WarnInverted(range.Min, range.Max);
        return 0;
    }
    return Engine::Random::RangeInclusive(range.Min, range.Max);
}

float MorlRandom::FloatRange(const ::Vastel::Common::Utils::FloatRange& range) {
    if (range.Min > range.Max) {
        WarnInverted(range.Min, range.Max);
        return 0.0f;
    }
    return Engine::Random::Range(range.Min, range.Max);
}

int MorlRandom::Index(int length) { return Engine::Random::Range(0, length); }

float MorlRandom::Chance() { return Engine::Random::Range(0.0f, 1.0f); }

// The int draw leaves out its upper end, so the only results are 0 and 1, one for each answer.
bool MorlRandom::Bool() { return Engine::Random::Range(0, 2) == 1; }

}  // namespace Vastel::Common::Utils
