// A canvas group fade on scaled or unscaled time.
#pragma once

#include "Engine/Core/Task.h"

namespace Engine { class CanvasGroup; }

namespace Corvane::Tools {

class CvnFade {
public:
    // Scaled time stands still while the game is paused; unscaled time does not.
    static Engine::Task FadeCanvasGroup(Engine::CanvasGroup* canvasGroup, float duration, float targetAlpha, bool unscaled);
};

}  // namespace Corvane::Tools
