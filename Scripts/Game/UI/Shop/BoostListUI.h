// The boost list of the creative shop screen: one row per boost with its icon,
// name and description, always shown as on and unlimited (infinity mark, full bar,
// no use button).
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::Shop {

class IShopBoost;

class BoostItemUI : public Engine::Component {
public:
    Engine::Image* _icon = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::Text* _descriptionLabel = nullptr;
    Engine::Text* _durationLabel = nullptr;
    Engine::Image* _progressBar = nullptr;
    Engine::Image* _statusImage = nullptr;
    Engine::Button* _useButton = nullptr;
    Engine::SpritePtr _infinityIcon;

    void Init(IShopBoost* boost);
    IShopBoost* Boost() const { return _boost; }

protected:
    void OnEnable() override;

private:
    IShopBoost* _boost = nullptr;
};

class BoostListUI : public Engine::Component {
public:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::RectTransform* _listParent = nullptr;
    std::function<BoostItemUI*(Engine::RectTransform* parent)> _itemUiTemplate;

    void Init(const std::vector<IShopBoost*>& boosts);
    const std::vector<BoostItemUI*>& Rows() const { return _uiItems; }

protected:
    void OnEnable() override;

private:
    std::vector<BoostItemUI*> _uiItems;
};

}  // namespace Tolvarin::Game::Shop
