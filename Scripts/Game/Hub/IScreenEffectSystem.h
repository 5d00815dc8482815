// The hub's full-screen effects: fades, the travel and creative loading screens,
// stat flashes, the underwater vignette and the canvas for dragged icons. The
// task-returning operations are run or awaited by the caller.
#pragma once

#include "Engine/Core/Task.h"

namespace Engine { class Canvas; }
namespace Tolvarin::Core::Players::Stats { struct PlayerStatEffectSetting; }

namespace Tolvarin::Game {

class IScreenEffectSystem {
public:
    virtual ~IScreenEffectSystem() = default;

    // Null when there is no such canvas.
    virtual Engine::Canvas* DragCanvas() const = 0;
    virtual Engine::Task ShowTravelEffect() = 0;
    virtual void EndTravelEffect() = 0;
    virtual void PlayPlayerStatEffect(const Core::Players::Stats::PlayerStatEffectSetting& setting) = 0;
    virtual void ShowVignetteEffect(float alpha) = 0;
    virtual Engine::Task BeginCreativeWorldLoadEffect() = 0;
    virtual Engine::Task EndCreativeWorldLoadEffect() = 0;
    virtual Engine::Task FadeIn() = 0;
    virtual Engine::Task FadeOut() = 0;
};

}  // namespace Tolvarin::Game
