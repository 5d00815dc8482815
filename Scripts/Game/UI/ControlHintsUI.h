// The first-run control hints: panels that fade in one after another, then go;
// shown once per installation for each mode, and skippable.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Tolvarin::Game::UI {

class ControlHintsUI : public Engine::Component {
public:
    Engine::Button* _skipButton = nullptr;
    std::vector<Engine::CanvasGroup*> _hintPanels;
    float _popInHintSeconds = 1.0f;
    float _hintViewSeconds = 2.0f;
    float _hideHintsAfterSeconds = 2.0f;

    void InitSurvivalHints();
    void InitCreativeHints();
    void Show();
    void HideHints();
    void OnSkipButtonClicked();

protected:
    void OnDestroy() override { _skip.Reset(); }

private:
    void InitHints(bool show);
    Engine::Task Sequence();
    Engine::TaskHandle _sequence;
    Engine::Subscription _skip;
};

}  // namespace Tolvarin::Game::UI
