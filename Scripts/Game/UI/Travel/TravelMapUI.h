// The travel map: every island at its place, the ones the boat can reach selectable,
// the others veiled, the boat on the current island; the confirm button asks to sail
// to the selected island (once per opening) and the upgrade button opens the boat's
// upgrade view.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/SaveEnums.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tolvarin::Core::Things { class IUpgradable; }
namespace Tolvarin::Core::Worlds::Data { class IslandData; }
namespace Tolvarin::Game { class TravelMapIconUI; }

namespace Tolvarin::Game::UI {

class TravelMapUI : public Engine::Component {
public:
    Engine::Event<> OnShowBoatUpgradeViewEvent;

    // Editor-set.
    Engine::GameObject* _container = nullptr;
    Engine::RectTransform* _iconsParent = nullptr;
    std::function<TravelMapIconUI*(Engine::RectTransform* parent)> _elementTemplate;
    Engine::Button* _btnUpgrade = nullptr;
    Engine::Button* _btnConfirm = nullptr;
    bool _createItemsDynamically = true;

    void Show(Core::Things::IUpgradable& boat, Core::Worlds::IslandDiscoveryType discoveryType);
    void Show(bool active);
    void Hide();
    // A new boat level: the islands it reaches show as discovered at once.
    void DiscoverIslands(Core::Worlds::IslandDiscoveryType discoveryType);
    // The upgrade button shows only while the boat has a next level.
    void SetUpgradeAvailable(bool available);

    bool IsShown() const;
    const std::vector<TravelMapIconUI*>& Icons() const { return _icons; }
    TravelMapIconUI* SelectedIcon() const { return _selectedIcon; }
    TravelMapIconUI* FindIcon(const std::string& worldName) const;
    bool IsConfirmLive() const;
    bool IsTravelRequested() const { return _isClickBlocked; }
    Core::Worlds::IslandDiscoveryType DiscoveryType() const { return _discoveryType; }

    void Icon_OnClicked(TravelMapIconUI* icon);
    void HandleUndiscoveredIslandClick(TravelMapIconUI* icon);
    void TravelToSelectedIsland();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleUpgradeBtnClick();
    void UpdateConfirm();
    void UpdateIcons();
    void Subscribe(TravelMapIconUI* icon);
    bool IsCurrent(const TravelMapIconUI* icon) const;

    const Core::Worlds::Data::IslandData* _currentIsland = nullptr;
    TravelMapIconUI* _selectedIcon = nullptr;
    std::vector<TravelMapIconUI*> _icons;
    std::vector<Engine::Subscription> _iconEvents;
    bool _isClickBlocked = false;
    Core::Worlds::IslandDiscoveryType _discoveryType = Core::Worlds::IslandDiscoveryType::Default;
    int _upgradeListener = 0, _confirmListener = 0;
};

}  // namespace Tolvarin::Game::UI
