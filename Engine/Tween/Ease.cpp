/*
 * Turns linear progress into eased progress, and ease names from data into enum values. Evaluate
 * settles both ends before it picks a curve, so a tween starts at exactly 0 and lands on exactly 1
 * whatever rounding the formulas have. No state is kept between calls.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

namespace Engine {

namespace {

constexpr float Back = 1.70158f;

// Four parabolas joined at height 1. The first reaches 1 at t = 1/2.75; the next is centred on
// 1.5/2.75, where it dips to 0.75, and the later dips to 0.9375 and 0.984375 are shallower.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * pi * 0.5f);
        case Ease::OutSine: return std::sin(t * pi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1.0f; return u * u * u + 1.0f; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1.0f; return 1.0f - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        // Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, so users of
        // the result must accept values outside 0..1.
        case Ease::InBack: return t * t * ((Back + 1.0f) * t - Back);
        case Ease::OutBack: { float u = t - 1.0f; return u * u * ((Back + 1.0f) * u + Back) + 1.0f; }
        case Ease::InOutBack: {
            const float s = Back * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

bool TryParseEase(const char* name, Ease& out) {
    // The index is cast straight to Ease, so this list must keep the enum's order: "InQuad" at
    // index 4 is enumerator 4.
    static constexpr const char* Names[] = {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
                                            "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart",
                                            "InOutQuart", "InBack", "OutBack", "InOutBack", "OutBounce"};
    for (int i = 0; i < static_cast<int>(std::size(Names)); ++i) {
        // The match is case-sensitive and name must not be null; out stays untouched when nothing
        // matches.
        if (std::strcmp(Names[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Engine
