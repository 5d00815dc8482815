// The game's random draws over the engine's global generator (which the creative
// terrain seeds). An inverted range is a data error: warn and return 0.
#pragma once

#include "Scripts/Core/Utils/FloatRange.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Vastel::Common::Utils {

class MorlRandom {
public:
    static int Int(int fromInclusive, int toExclusive);
    static float Float(float fromInclusive, float toInclusive);
    // Both ends included.
    static int IntRange(const ::Vastel::Common::Utils::IntRange& range);
    static float FloatRange(const ::Vastel::Common::Utils::FloatRange& range);
    // [0, length).
    static int Index(int length);
    // [0, 1].
    static float Chance();
    static bool Bool();
};

}  // namespace Vastel::Common::Utils
