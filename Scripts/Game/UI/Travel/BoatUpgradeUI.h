// The boat's upgrade panel: the level it is at and the one it can become, a row per
// required item with how many the player holds, and the upgrade button, live only
// when everything is held.
#pragma once

#include <functional>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeModel.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI {

class BoatUpgradeUI : public Engine::Component {
public:
    Engine::Event<const Core::Things::ThingUpgradeModel&> OnUpgradeEvent;

    // Editor-set.
    Engine::Text* _nameLabel = nullptr;
    Engine::Text* _descriptionLabel = nullptr;
    Engine::Button* _interactButton = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::GameObject* _onScreenBtn = nullptr;  // the touch control that presses upgrade (may be absent)
    Engine::Text* _upgradeFromLabel = nullptr;
    Engine::Image* _upgradeFromIcon = nullptr;
    Engine::Text* _upgradeToLabel = nullptr;
    Engine::Image* _upgradeToIcon = nullptr;
    Engine::RectTransform* _questItemsHolder = nullptr;
    // Makes one required-item row (the item, min(held, needed), needed) under the holder.
    std::function<void(Engine::RectTransform* holder, const Core::Things::ThingUpgradeItemProgress& item)> _questItemUITemplate;

    void Init(const Core::Things::ThingUpgradeModel& model);
    void Show();
    void ShowAlone(const Core::Things::ThingUpgradeModel& model);
    void Hide();

    bool IsShown() const;
    const Core::Things::ThingUpgradeModel* Model() const { return _upgradeModel ? &*_upgradeModel : nullptr; }
    bool IsUpgradeLive() const;
    // The upgrade button's press.
    void PressUpgrade();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Core::Things::ThingUpgradeModel> _upgradeModel;
    int _upgradeListener = 0, _closeListener = 0;
};

}  // namespace Tolvarin::Game::UI
