// The shop view shared by both modes: a scrolling column of category sections with
// their item tiles, a row of category buttons that scroll the column to their
// section, the two-tap buy on every tile and the feedback on its result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Scripts/Game/Shop/ShopCategoryModel.h"
#include "Scripts/Game/UI/Shop/ShopCategoryUI.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine
namespace Tolvarin::Game::UI { class ShopBuyResultStatusUI; }

namespace Tolvarin::Game::Shop {

class ShopBuyResultHighlighter;
class ShopBuySuccessStatusUI;
class ShopSystem;

class GameShopUI : public Engine::Component {
public:
    // A buy refused for lack of coins, with its message (the survival screen opens the coin popup).
    Engine::Event<std::string> OnBuyFailNoCoinsEvent;

    Engine::RectTransform* _categoriesParent = nullptr;
    std::function<ShopCategoryButtonUI*(Engine::RectTransform* parent)> _categoryTemplate;
    float _scrollToSectionDuration = 0.3f;
    float _lastSectionMinHeight = 305.0f;
    Engine::ScrollRect* _sectionsScrollRect = nullptr;
    Engine::RectTransform* _sectionsParent = nullptr;
    std::function<ShopCategorySectionUI*(Engine::RectTransform* parent)> _sectionTemplate;
    ShopItemTemplate _itemTemplate;
    ShopBuyResultHighlighter* _buyResultHighlighter = nullptr;
    ShopBuySuccessStatusUI* _buySuccessStatus = nullptr;  // optional
    UI::ShopBuyResultStatusUI* _buyFailStatus = nullptr;

    void Init(ShopSystem* shopSystem);
    void Show();
    void Hide();
    bool IsShown() const;

    const std::vector<ShopCategoryModel>& Categories() const { return _shopCategories; }
    const std::vector<ShopItemUI*>& Tiles() const { return _shopUiItems; }
    const std::vector<ShopCategoryButtonUI*>& Buttons() const { return _shopCategoryButtons; }
    // The message of the last buy, as shown and logged.
    const std::string& LastMessage() const { return _lastMessage; }

private:
    void HandleBuyItem(ShopItemUI* tile);
    void HandleCategorySelected(float targetY);
    Engine::Task ScrollTo(float targetY);

    ShopSystem* _shopSystem = nullptr;
    std::vector<ShopCategoryModel> _shopCategories;
    std::vector<ShopCategoryButtonUI*> _shopCategoryButtons;
    std::vector<ShopItemUI*> _shopUiItems;
    std::vector<ShopCategorySectionUI*> _sections;
    Engine::TaskHandle _scrollTask{};
    std::vector<Engine::Subscription> _subscriptions;
    std::string _lastMessage;
};

}  // namespace Tolvarin::Game::Shop
