// The smooth alpha fade shared by the UI fade helpers: from the alpha at the start
// to the target along 3t^2 - 2t^3, ending exactly on the target. It stops quietly
// when its target is destroyed.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"

namespace Tolvarin::Core::Utils::Detail {

// Access gives Begin(T&) -> the starting alpha (taken when the fade starts running)
// and Set(T&, float).
template <class T, class Access>
Engine::Task FadeAlpha(Engine::Ref<T> target, float duration, float toAlpha, bool unscaled, Access access) {
    if (!target) co_return;
    float from = access.Begin(*target);
    if (duration > 0.0f) {
        for (float t = 0.0f; t < 1.0f;) {
            if (!target) co_return;
            float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            float s = 3.0f * c * c - 2.0f * c * c * c;
            access.Set(*target, s * toAlpha + (1.0f - s) * from);
            co_await Engine::NextFrame{};
            t += (unscaled ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime()) / duration;
        }
        if (!target) co_return;
    }
    access.Set(*target, toAlpha);
}

}  // namespace Tolvarin::Core::Utils::Detail
