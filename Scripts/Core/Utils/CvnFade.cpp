/*
 * Lends a canvas group's alpha to the shared FadeAlpha coroutine, which does all the timing.
 */
#include "Scripts/Core/Utils/CvnFade.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Utils/AlphaFade.h"

namespace Corvane::Tools {

namespace {
struct CanvasGroupAlpha {
    float Begin(Engine::CanvasGroup& group) const { return group.alpha(); }
    void Set(Engine::CanvasGroup& group, float alpha) const { group.SetAlpha(alpha); }
};
}  // namespace

Engine::Task CvnFade::FadeCanvasGroup(Engine::CanvasGroup* canvasGroup, float duration, float targetAlpha, bool unscaled) {
    // The pointer is wrapped in a Ref before the fade runs, so FadeAlpha can test between frames
    // whether the group still exists.
    return Tolvarin::Core::Utils::Detail::FadeAlpha(Engine::Ref<Engine::CanvasGroup>(canvasGroup), duration, targetAlpha,
                                                    unscaled, CanvasGroupAlpha{});
}

}  // namespace Corvane::Tools
