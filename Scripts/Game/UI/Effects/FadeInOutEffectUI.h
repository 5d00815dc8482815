// Fades a canvas group in, holds it, fades it out, then calls back.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"

namespace Engine { class CanvasGroup; }

namespace Tolvarin::Game::UI::Effects {

// Plays one fade at a time on the canvas group; starting another cancels the one in progress.
class FadeInOutEffectUI : public Engine::Component {
public:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ease _easeIn = Engine::Ease::Linear;
    float _popInDuration = 1.0f;
    Engine::Ease _easeOut = Engine::Ease::Linear;
    float _popOutDuration = 1.0f;

    void PlayPopInOutEffect(float stayDuration, std::function<void()> callback);
    void ResetEffect();
    // With the default durations this lasts 1 + 2 + 1 = 4 seconds.
    void DebugPopInEffect() { PlayPopInOutEffect(2.0f, {}); }
    bool IsPlaying() const { return _sequence && _sequence->IsActive(); }

protected:
    void OnDisable() override;

private:
    // Stays set after the effect ends by itself, which is why IsPlaying also asks whether it is
    // active.
    Engine::SequencePtr _sequence;
};

}  // namespace Tolvarin::Game::UI::Effects
