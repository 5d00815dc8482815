/*
 * Wires a screen controller in two stages. Enabling only subscribes to the mode controller's
 * initialized event; when that fires, the subclass hands out services and adds its rows. Disabling
 * drops the tokens and both tables, so the next wiring starts from empty ones.
 */
#include "Scripts/Game/UI/UIControllerBase.h"

#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

std::vector<std::string> UIControllerBase::RouteNames() const {
    std::vector<std::string> names;
    for (const RouteRow& r : _routes) names.push_back(r.Channel);
    return names;
}

std::vector<std::string> UIControllerBase::CloseOrder() const {
    std::vector<std::string> names;
    for (const CloseRow& r : _closeList) names.push_back(r.Screen);
    return names;
}

GameStateSystem* UIControllerBase::State() const { return _game ? _game->State() : nullptr; }

void UIControllerBase::OnEnable() {
    if (_game) _initialized = _game->SubscribeInitialized([this] { HandleGameInitEvent(); });
}

void UIControllerBase::OnDisable() {
    _initialized.Reset();
    UnsubscribeFromEvents();
}

void UIControllerBase::HandleGameInitEvent() {
    // Nothing here clears the pointer on disable, so a later wiring reuses it.
    if (!_events) _events = GameHub::FindEvents();
    InitComponents();
    SubscribeToEvents();
    _wired = true;
}

void UIControllerBase::ListenToCloseUI() {
    if (GameStateSystem* state = State()) _closeUI = state->OnCloseUIEvent.Subscribe([this] { OnCloseUI(); });
}

void UIControllerBase::UnsubscribeFromEvents() {
    _closeUI.Reset();
    // The channels live with the hub; their tokens need nothing of it once it is gone.
    _routes.clear();
    // CloseWith only appends, so rows left here would be listed again after the next wiring.
    _closeList.clear();
    _wired = false;
}

void UIControllerBase::OnCloseUI() {
    UISound::Play(UISoundKind::ButtonClick);
    // Rows run in the order they were added, and each needs a callable Hide: an empty
    // std::function throws.
    for (const CloseRow& r : _closeList) r.Hide();
}

}  // namespace Tolvarin::Game::UI
