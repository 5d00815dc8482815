// The check mark of a completed quest filling in, with the reward sound at the end.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Ease.h"

namespace Engine { class Image; }

namespace Tolvarin::Game::Quests {

class QuestCompleteEffectUI : public Engine::Component {
public:
    Engine::Image* _completeCheckbox = nullptr;
    float _completeEffectDuration = 1.5f;
    Engine::Ease _completeEffectEase = Engine::Ease::InOutSine;

    void Play();
    void ResetEffect();

protected:
    void OnDisable() override { ResetEffect(); }
};

}  // namespace Tolvarin::Game::Quests
