/*
 * Starts UI fades on unscaled time: canvas groups go through CvnFade, while graphics use FadeAlpha
 * directly with an accessor that also remembers their colour.
 */
#include "Scripts/Core/Utils/DefaultEffect.h"

#include <glm/glm.hpp>

#include "Engine/UI/Graphic.h"
#include "Scripts/Core/Utils/AlphaFade.h"
#include "Scripts/Core/Utils/CvnFade.h"

namespace Tolvarin::Core::Utils {

namespace {
struct GraphicAlpha {
    glm::vec3 rgb{1.0f};
    float Begin(Engine::Graphic& graphic) {
        // Begin must run before Set, which writes this saved colour every frame and so overrides a
        // colour change made during the fade.
        rgb = glm::vec3(graphic.color());
        return graphic.color().w;
    }
    void Set(Engine::Graphic& graphic, float alpha) const { graphic.SetColor(glm::vec4(rgb, alpha)); }
};
}  // namespace

Engine::Task DefaultEffect::FadeCanvasGroup(Engine::CanvasGroup* canvasGroup, float duration, float toAlpha) {
    return Corvane::Tools::CvnFade::FadeCanvasGroup(canvasGroup, duration, toAlpha, true);
}

Engine::Task DefaultEffect::FadeGraphic(Engine::Graphic* graphic, float duration, float toAlpha) {
    return Detail::FadeAlpha(Engine::Ref<Engine::Graphic>(graphic), duration, toAlpha, true, GraphicAlpha{});
}

}  // namespace Tolvarin::Core::Utils
