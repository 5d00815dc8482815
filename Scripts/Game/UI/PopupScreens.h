// The small popups of each mode that show the near-edge warning as an info message
// (creative also holds the pack-open popup).
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }

namespace Tolvarin::Game::UI {

class InfoMessageUI;
class SpecialChestOpenPopup;

class PopupScreenBase : public Engine::Component {
public:
    InfoMessageUI* _message = nullptr;
    Core::GameEvents::AllGameEventsData* _events = nullptr;

    void ShowMessage(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override { _nearEdge.Reset(); }

private:
    Engine::Subscription _nearEdge;
};

class CreativePopupScreen : public PopupScreenBase {
public:
    SpecialChestOpenPopup* _specialChestOpenPopup = nullptr;
};
class SurvivalPopupScreen : public PopupScreenBase {};

}  // namespace Tolvarin::Game::UI
