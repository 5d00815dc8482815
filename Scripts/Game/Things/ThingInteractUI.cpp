/*
 * Polls the player's aim every frame and turns the usable target into a line of text with its key
 * hint in front. A new target shows the content; a lost target or an empty text hides it and
 * forgets the pointer, so the next target counts as new.
 */
#include "Scripts/Game/Things/ThingInteractUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/IInteractable.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/Inputs/KeyHintUI.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

namespace Tolvarin::Game::Things {

void ThingInteractUI::Awake() { SetShown(false); }

void ThingInteractUI::SetShown(bool shown) {
    if (!isActiveAndEnabled() || !_content) return;
    _content->SetActive(shown);
}

void ThingInteractUI::Update() {
    Core::IInteractable* interactable = nullptr;
    if (_player) _player->Hit().TryGetInteractable(interactable);
    const std::string text = interactable ? interactable->GetInteractText() : std::string();
    // Nothing to say (a chair) is nothing to show.
    if (!interactable || text.empty()) {
        SetShown(false);
        _interactable = nullptr;
        _text.clear();
        return;
    }
    if (interactable != _interactable) {
        _interactable = interactable;
        SetShown(true);
    }
    // Searched again each frame until the router offers its actions, then kept; until then the
    // prompt is the bare text.
    if (!_interactAction) {
        if (auto* router = Engine::FindObjectOfType<GameStateSystem>(); router && router->Actions())
            _interactAction = &router->Actions()->Dude().Interact();
    }
    std::string key;
    Core::GameInputType type = Core::GameInputType::Keyboard;
    if (auto* hub = GameHub::One()) type = hub->Input().InputType();
    // Key "E" and text "Sleep" give "E: Sleep"; without a hint the text stands alone.
    _text = _interactAction && KeyHintUI::TryGetHintText(*_interactAction, type, key) ? Engine::Format("{0}: {1}", key, text) : text;
    if (_buttonLabel) _buttonLabel->SetText(_text);
}

}  // namespace Tolvarin::Game::Things
