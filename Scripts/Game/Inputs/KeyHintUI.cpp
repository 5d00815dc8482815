/*
 * Keeps a label in step with the key bound to an action. Start and each device or language change
 * lead to Refresh, which asks TryGetHintText for the wording and hides the content when there is
 * none.
 */
#include "Scripts/Game/Inputs/KeyHintUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputControlPath.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameInputSystem.h"

namespace Tolvarin::Game {
void KeyHintUI::OnEnable() {
    // With no hub running, only language changes are followed.
    if (auto* input = GameInputSystem::FromHub()) _deviceChanged = input->OnDeviceChangedEvent().Subscribe([this] { Refresh(); });
    _localeChanged = Engine::Localization::SelectedLocaleChanged().Subscribe([this](const Engine::Locale&) { Refresh(); });
}

bool KeyHintUI::TryGetHintText(const Engine::InputAction& action, Core::GameInputType type, std::string& text) {
    text.clear();
    if (type != Core::GameInputType::Keyboard) return false;
    auto bindings = action.bindings();
    if (bindings.empty()) {
        Engine::Log::Warning("Failed to get input tooltip text for " + action.name() + ". Wrong Binding Index");
        return false;
    }
    // Only the first binding is named, even if the action has several.
    const std::string& path = bindings.front()->path;
    Engine::InputControlPath control;
    // Keys with a word for a name ("Space") are written in the player's language.
    if (Engine::InputControlPath::TryParse(path, control) &&
        Engine::Localization::TryGetString(Engine::Localization::DefaultTable(), "key." + control.control,
                                           Engine::Localization::SelectedLocale(), text)) {
        // An entry that is found but empty gives no hint; the readable path is used only when the
        // lookup fails.
        return !text.empty();
    }
    text = Engine::InputControlPath::ToHumanReadableString(path);
    return !text.empty();
}

void KeyHintUI::Refresh() {
    auto* input = GameInputSystem::FromHub();
    // Each missing piece, whether action, service, keyboard or text, ends in the same hidden
    // state.
    bool shown = _inputAction && input && TryGetHintText(*_inputAction, input->InputType(), _hintText);
    // The action or service may be missing, in which case the old text was never cleared by the
    // lookup.
    if (!shown) _hintText.clear();
    if (_hintLabel) _hintLabel->SetText(_hintText);
    if (_content) _content->SetActive(shown);
}

}  // namespace Tolvarin::Game
