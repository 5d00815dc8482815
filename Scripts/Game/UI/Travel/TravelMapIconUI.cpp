/*
 * Draws one island icon and reports clicks on it, passing itself so that one handler can serve
 * many icons. Init binds the island and places the icon; UpdateVisual then sets the whole look
 * from the selection, the current island and the discovery level handed in. The icon decides
 * nothing about selection: it only remembers in _selectedShown what it last drew.
 */
#include "Scripts/Game/UI/Travel/TravelMapIconUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Game/UI/Travel/WarpTextExample.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game {

namespace {

Engine::SpritePtr MapSprite(const std::string& path) {
    // An island without a drawing gets a null sprite, and no style lookup is made for the empty
    // path.
    if (path.empty()) return nullptr;
    UI::UISpriteStyle style;
    style.Path = path;
    return UI::UIStyleData::Sprite(style);
}

}  // namespace

void TravelMapIconUI::Awake() {
    if (_discoveredButton) _discoveredListener = _discoveredButton->onClick.AddListener([this] { OnDiscoveredClicked.Invoke(this); });
    if (_undiscoveredButton)
        _undiscoveredListener = _undiscoveredButton->onClick.AddListener([this] { OnUndiscoveredClicked.Invoke(this); });
}

void TravelMapIconUI::OnDestroy() {
    if (_discoveredButton) _discoveredButton->onClick.RemoveListener(_discoveredListener);
    if (_undiscoveredButton) _undiscoveredButton->onClick.RemoveListener(_undiscoveredListener);
}

void TravelMapIconUI::Init(const Core::Worlds::Data::IslandData* island) {
    IslandData = island;
    // With a null island the icon keeps its name and place, UpdateSprite does nothing and
    // UpdateVisual draws it as undiscovered.
    if (!island) return;
    gameObject()->SetName("Island" + island->WorldName);
    if (auto* rect = gameObject()->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(island->TravelMapData.Position);
}

void TravelMapIconUI::UpdateSprite() {
    if (!IslandData) return;
    if (_discoveredImage) _discoveredImage->SetSprite(MapSprite(IslandData->TravelMapData.DiscoveredSprite));
    if (_undiscoveredImage) _undiscoveredImage->SetSprite(MapSprite(IslandData->TravelMapData.UndiscoveredSprite));
}

bool TravelMapIconUI::IsDiscoveredShown() const { return _discoveredButton && _discoveredButton->gameObject()->activeSelf(); }

void TravelMapIconUI::UpdateVisual(bool isSelected, bool isCurrent, Core::Worlds::IslandDiscoveryType discoveryType) {
    if (_boatIcon) _boatIcon->gameObject()->SetActive(isCurrent);
    UpdateSprite();
    // Levels are compared by their order in the enum: an island counts as discovered when the
    // level equals or passes its own.
    const bool discovered = IslandData && discoveryType >= IslandData->TravelMapData.DiscoveryType;
    Engine::GameObject* discoveredObject = _discoveredButton ? _discoveredButton->gameObject() : nullptr;
    _selectedShown = discovered && isSelected;
    if (!discovered) {
        if (_text) _text->SetText("");
        if (discoveredObject) {
            // Scale and tint return to neutral, so an icon that was selected earlier carries no
            // trace of it when redrawn as undiscovered.
            discoveredObject->transform().SetLocalScale(glm::vec3(1.0f));
            discoveredObject->SetActive(false);
        }
        if (_discoveredImage) _discoveredImage->SetColor(glm::vec4(1.0f));
        if (_undiscoveredButton) _undiscoveredButton->gameObject()->SetActive(true);
    } else {
        if (_text) _text->SetText(IslandData->DisplayName());
        if (discoveredObject) {
            discoveredObject->transform().SetLocalScale(glm::vec3(isSelected ? _selectedScale : 1.0f));
            discoveredObject->SetActive(true);
        }
        if (_discoveredImage) _discoveredImage->SetColor(isSelected ? _selectedColor : glm::vec4(1.0f));
        // The current island keeps its discovered drawing but takes no clicks.
        if (_discoveredButton) _discoveredButton->SetInteractable(!isCurrent);
        if (_undiscoveredButton) _undiscoveredButton->gameObject()->SetActive(false);
    }
    // Asked for last, once the text above has been set, since the bend has to follow the new
    // letters.
    if (_warpEffect) _warpEffect->WarpLater();
}

}  // namespace Tolvarin::Game
