// What both UI controllers share: they wait for the mode controller to wire the
// scene, hand the screens their services, then route the event channels to the
// screens as a table of rows (a channel and what it opens). A screen the scene does
// not have simply has no row. Closing the UI hides every screen of the close list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"

namespace Tolvarin::Game { class GameStateSystem; }
namespace Tolvarin::Game::Modes { class IGameController; }

namespace Tolvarin::Game::UI {

class UIControllerBase : public Engine::Component {
public:
    // The mode controller: it says when the scene is wired, and gives the player and router.
    Modes::IGameController* _game = nullptr;

    // The channels routed now and the screens OnCloseUI hides, in their order.
    std::vector<std::string> RouteNames() const;
    std::vector<std::string> CloseOrder() const;
    bool IsWired() const { return _wired; }

    // Hides every screen of the close list after one click.
    void OnCloseUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitComponents() = 0;
    // Adds the rows of the mode's table and the close list.
    virtual void SubscribeToEvents() = 0;

    GameStateSystem* State() const;

    // One row: when the channel is raised, react with its payload.
    template <class Channel, class React>
    void Route(const char* name, Channel* channel, React react) {
        if (!channel) return;
        _routes.push_back({name, channel->Subscribe(this, [react](const auto& payload) { react(payload); })});
    }
    void CloseWith(const char* screen, std::function<void()> hide) { _closeList.push_back({screen, std::move(hide)}); }
    void ListenToCloseUI();

    Core::GameEvents::AllGameEventsData* _events = nullptr;

private:
    void HandleGameInitEvent();
    void UnsubscribeFromEvents();

    struct RouteRow {
        std::string Channel;
        Engine::Subscription Token;
    };
    struct CloseRow {
        std::string Screen;
        std::function<void()> Hide;
    };
    std::vector<RouteRow> _routes;
    std::vector<CloseRow> _closeList;
    Engine::Subscription _initialized, _closeUI;
    bool _wired = false;
};

}  // namespace Tolvarin::Game::UI
