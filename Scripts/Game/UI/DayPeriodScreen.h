// The bed's screen: four buttons (morning, noon, evening, night); choosing one puts
// the player to sleep until then. The picker is shared with the creative boosts.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Worlds/Data/DayPeriodType.h"

namespace Engine {
class Button;
class Canvas;
}  // namespace Engine
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Game { class GameStateSystem; }

namespace Tolvarin::Game::Things {

class DayPeriodSetUI : public Engine::Component {
public:
    using DayPeriodType = Core::Worlds::Data::DayPeriodType;

    Engine::Event<DayPeriodType> OnDayPeriodSelectedEvent;
    Engine::Button* _morningButton = nullptr;
    Engine::Button* _noonButton = nullptr;
    Engine::Button* _eveningButton = nullptr;
    Engine::Button* _nightButton = nullptr;

    void Show(bool shouldShow);
    void ToogleView();
    void NotifyPeriodSetEvent(DayPeriodType period);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listeners[4] = {0, 0, 0, 0};
};

}  // namespace Tolvarin::Game::Things

namespace Tolvarin::Game::UI {

class DayPeriodScreen : public Engine::Component {
public:
    Engine::Canvas* _canvas = nullptr;
    Things::DayPeriodSetUI* _dayPeriodSetUi = nullptr;
    Engine::Button* _openButton = nullptr;
    Engine::Button* _closeButton = nullptr;
    Core::Players::IDudePlayer* _player = nullptr;
    // Closes the UI state once a period is chosen, so play resumes.
    GameStateSystem* _router = nullptr;

    void Init(Core::Players::IDudePlayer* player) { _player = player; }
    void Show();
    void Hide();
    bool IsOpen() const;
    void HandleDayPeriodSelectedEvent(Core::Worlds::Data::DayPeriodType period);

protected:
    virtual void StartScreen() { Hide(); }
    void Start() override { StartScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _selected;
    int _closeListener = 0;
};

}  // namespace Tolvarin::Game::UI
