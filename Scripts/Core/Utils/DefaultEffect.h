// The fades of UI elements that screens and the screen effects share. They run on
// unscaled time, so they go on while the game is paused.
#pragma once

#include "Engine/Core/Task.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Tolvarin::Core::Utils {

class DefaultEffect {
public:
    static Engine::Task FadeCanvasGroup(Engine::CanvasGroup* canvasGroup, float duration, float toAlpha);
    // Changes only the alpha; red, green and blue stay as they were at the start.
    static Engine::Task FadeGraphic(Engine::Graphic* graphic, float duration, float toAlpha);
};

}  // namespace Tolvarin::Core::Utils
