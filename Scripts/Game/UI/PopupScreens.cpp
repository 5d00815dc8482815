/*
 * Shows the text of the near-edge event as an info message; the subscription made in OnEnable
 * lasts until OnDisable, so a disabled screen shows none.
 */
#include "Scripts/Game/UI/PopupScreens.h"

#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/UI/InfoMessageUI.h"

namespace Tolvarin::Game::UI {

void PopupScreenBase::OnEnable() {
    if (_events && _events->PlayerNearEdgeEvent)
        _nearEdge = _events->PlayerNearEdgeEvent->Subscribe(this, [this](const std::string& text) { ShowMessage(text); });
}

void PopupScreenBase::ShowMessage(const std::string& text) {
    if (_message) _message->Show(text);
}

}  // namespace Tolvarin::Game::UI
