// Easing curves over 0..1.
#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    OutBounce,
};

float Evaluate(Ease ease, float t);
// Names as authored data writes them ("InOutSine"); false for an unknown name.
bool TryParseEase(const char* name, Ease& out);

}  // namespace Engine
