/*
 * Holds the icons, the current island and at most one selected icon, and redraws the map and the
 * confirm button from them. Show with a boat starts a fresh map: it reads the current island,
 * drops the selection and, in dynamic mode, builds the icons anew; otherwise OnEnable gathers the
 * icons already placed under _iconsParent. Icon clicks change _selectedIcon, and confirming sends
 * its world name through TravelEvent. The upgrade button and undiscovered icons both raise
 * OnShowBoatUpgradeViewEvent, leaving the upgrade view to the subscriber.
 */
#include "Scripts/Game/UI/Travel/TravelMapUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Travel/TravelMapIconUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

namespace {

Core::Worlds::SurvivalWorldStateSystem* WorldState() {
    auto* hub = GameHub::One();
    return hub ? hub->SurvivalWorldState() : nullptr;
}

// The catalogue by world name (the default island among them).
std::vector<const Core::Worlds::Data::IslandData*> Catalogue() {
    std::vector<const Core::Worlds::Data::IslandData*> islands;
    auto* state = WorldState();
    // Without a hub or world state the list is empty, so the map opens with no icons.
    if (!state) return islands;
    for (const auto& [name, island] : state->GeAllIslands())
        if (island) islands.push_back(island);
    return islands;
}

}  // namespace

void TravelMapUI::OnEnable() {
    // The block is lifted nowhere else, so a new trip can be asked for only after this component
    // is enabled again.
    _isClickBlocked = false;
    if (_btnUpgrade) _upgradeListener = _btnUpgrade->onClick.AddListener([this] { HandleUpgradeBtnClick(); });
    if (_btnConfirm) _confirmListener = _btnConfirm->onClick.AddListener([this] { TravelToSelectedIsland(); });
    if (!_createItemsDynamically && _iconsParent) {
        // Both lists are emptied first, or enabling again would list each placed icon twice and
        // answer its clicks twice.
        _icons.clear();
        _iconEvents.clear();
        Engine::Transform& parent = _iconsParent->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            auto* icon = parent.GetChild(i)->gameObject()->GetComponent<TravelMapIconUI>();
            if (!icon) continue;
            _icons.push_back(icon);
            Subscribe(icon);
        }
    }
}

void TravelMapUI::OnDisable() {
    // Dynamic icons keep their subscriptions while disabled, because OnEnable would not make them
    // again; only Show with a boat does.
    if (!_createItemsDynamically) _iconEvents.clear();
    if (_btnUpgrade) _btnUpgrade->onClick.RemoveListener(_upgradeListener);
    if (_btnConfirm) _btnConfirm->onClick.RemoveListener(_confirmListener);
}

void TravelMapUI::Subscribe(TravelMapIconUI* icon) {
    _iconEvents.push_back(icon->OnDiscoveredClicked.Subscribe([this](TravelMapIconUI* i) { Icon_OnClicked(i); }));
    _iconEvents.push_back(icon->OnUndiscoveredClicked.Subscribe([this](TravelMapIconUI* i) { HandleUndiscoveredIslandClick(i); }));
}

// Islands are matched by world name, not by pointer. Any missing piece gives false, so with no
// current island known no icon is marked as current.
bool TravelMapUI::IsCurrent(const TravelMapIconUI* icon) const {
    return icon && _currentIsland && icon->IslandData && icon->IslandData->WorldName == _currentIsland->WorldName;
}

void TravelMapUI::Show(Core::Things::IUpgradable& boat, Core::Worlds::IslandDiscoveryType discoveryType) {
    _discoveryType = discoveryType;
    auto* state = WorldState();
    _currentIsland = state ? state->CurrentIsland() : nullptr;
    // Cleared before the old icons are destroyed below, so the selection cannot point at one of
    // them.
    _selectedIcon = nullptr;
    SetUpgradeAvailable(boat.CanUpgrade());
    if (_container) _container->SetActive(true);
    if (_createItemsDynamically && _iconsParent) {
        Engine::Transform& parent = _iconsParent->transform();
        for (int i = parent.childCount() - 1; i >= 0; --i) {
            Engine::GameObject* old = parent.GetChild(i)->gameObject();
            if (!old->activeSelf()) continue;  // already on its way out
            old->SetActive(false);
            Engine::Destroy(old);
        }
        _icons.clear();
        _iconEvents.clear();
        for (const auto* island : Catalogue()) {
            TravelMapIconUI* icon = _elementTemplate ? _elementTemplate(_iconsParent) : nullptr;
            if (!icon) continue;
            icon->Init(island);
            _icons.push_back(icon);
            Subscribe(icon);
        }
    }
    UpdateIcons();
    UpdateConfirm();
}

// Only switches the container: the icons, selection and level stay as they were, unlike the
// overload that takes a boat.
void TravelMapUI::Show(bool active) {
    if (_container) _container->SetActive(active);
}

void TravelMapUI::Hide() {
    if (_container) _container->SetActive(false);
}

void TravelMapUI::SetUpgradeAvailable(bool available) {
    if (_btnUpgrade) _btnUpgrade->gameObject()->SetActive(available);
}

bool TravelMapUI::IsShown() const { return _container && _container->activeSelf(); }

TravelMapIconUI* TravelMapUI::FindIcon(const std::string& worldName) const {
    for (TravelMapIconUI* icon : _icons)
        if (icon->IslandData && icon->IslandData->WorldName == worldName) return icon;
    return nullptr;
}

bool TravelMapUI::IsConfirmLive() const { return _btnConfirm && _btnConfirm->interactable(); }

void TravelMapUI::UpdateConfirm() {
    // Live only when the selection is an island other than the one the player is on.
    if (_btnConfirm) _btnConfirm->SetInteractable(_selectedIcon && !IsCurrent(_selectedIcon));
}

void TravelMapUI::UpdateIcons() {
    for (TravelMapIconUI* icon : _icons) icon->UpdateVisual(icon == _selectedIcon, IsCurrent(icon), _discoveryType);
}

void TravelMapUI::Icon_OnClicked(TravelMapIconUI* icon) {
    if (!icon) return;
    UISound::Play(UISoundKind::ButtonSelect);
    // A click on the selected icon deselects it: pressing A, A, B selects A, then nothing, then B.
    // A click on the current island also clears the selection.
    _selectedIcon = (icon == _selectedIcon || IsCurrent(icon)) ? nullptr : icon;
    UpdateConfirm();
    UpdateIcons();
}

// Which island was pressed makes no difference, so the icon is ignored and the selection stays.
void TravelMapUI::HandleUndiscoveredIslandClick(TravelMapIconUI*) {
    UISound::Play(UISoundKind::ButtonClick);
    OnShowBoatUpgradeViewEvent.Invoke();
}

void TravelMapUI::HandleUpgradeBtnClick() {
    UISound::Play(UISoundKind::ButtonClick);
    OnShowBoatUpgradeViewEvent.Invoke();
}

void TravelMapUI::TravelToSelectedIsland() {
    if (_isClickBlocked) return;
    if (!_selectedIcon || !_selectedIcon->IslandData) {
        Engine::Log::Warning("Failed to travel - no island selected");
        return;
    }
    // One trip per opening: the travel reloads the scene; a second press must not queue another.
    _isClickBlocked = true;
    UpdateConfirm();
    // Must come after UpdateConfirm, which would make the button live again for the selected
    // island. A later icon click can still light it, but _isClickBlocked stops the press.
    if (_btnConfirm) _btnConfirm->SetInteractable(false);
    UISound::Play(UISoundKind::ButtonClick);
    if (auto* events = GameHub::FindEvents(); events && events->TravelEvent) events->TravelEvent->Notify(_selectedIcon->IslandData->WorldName);
}

// Redraws the existing icons in place, without rebuilding them or opening the map. The new level
// must be stored first, as UpdateIcons reads it.
void TravelMapUI::DiscoverIslands(Core::Worlds::IslandDiscoveryType discoveryType) {
    _discoveryType = discoveryType;
    // The selection is cleared with the redraw, so what is drawn and what confirm sails to agree.
    _selectedIcon = nullptr;
    UpdateIcons();
    UpdateConfirm();
}

}  // namespace Tolvarin::Game::UI
