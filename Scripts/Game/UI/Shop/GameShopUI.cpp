/*
 * Builds the shop view from the shop system's categories and runs it while shown. Init creates
 * sections, tiles and buttons; Show then subscribes to the tiles and buttons that exist at that
 * moment, so Init has to come first. A confirmed tap on a tile leads to HandleBuyItem, which tries
 * the purchase and spreads the result over highlight, sound, panel, toast or event. A tap on a
 * category button leads to HandleCategorySelected, which animates the column to the section.
 */
#include "Scripts/Game/UI/Shop/GameShopUI.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Shop/ShopItemSetupData.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/Shop/ShopBuyFeedbackUI.h"
#include "Scripts/Game/UI/Shop/ShopBuyResultStatusUI.h"
#include "Scripts/Game/UI/Shop/ShopItemUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::Shop {

void GameShopUI::Init(ShopSystem* shopSystem) {
    _shopSystem = shopSystem;
    _shopCategories = shopSystem ? shopSystem->GetShopCategories() : std::vector<ShopCategoryModel>{};
    _shopUiItems.clear();
    _shopCategoryButtons.clear();
    _sections.clear();
    for (const ShopCategoryModel& category : _shopCategories) {
        ShopCategorySectionUI* section = _sectionTemplate ? _sectionTemplate(_sectionsParent) : nullptr;
        // A category whose section can't be made gets no button either, as there is nothing to
        // scroll to. It stays in _shopCategories, so Categories() can be longer than Buttons().
        if (!section) continue;
        std::vector<ShopItemUI*> tiles = section->Init(category, _itemTemplate);
        _shopUiItems.insert(_shopUiItems.end(), tiles.begin(), tiles.end());
        _sections.push_back(section);
        if (ShopCategoryButtonUI* button = _categoryTemplate ? _categoryTemplate(_categoriesParent) : nullptr) {
            button->Init(category.CategoryData(), section);
            _shopCategoryButtons.push_back(button);
        }
    }
    // The last section keeps a minimum height, so it can still scroll to the top.
    if (!_sections.empty()) {
        auto* element = _sections.back()->gameObject()->AddComponent<Engine::LayoutElement>();
        element->minHeight = _lastSectionMinHeight;
    }
    if (_sectionsParent) {
        glm::vec2 p = _sectionsParent->anchoredPosition();
        _sectionsParent->SetAnchoredPosition({p.x, 0.0f});
    }
    // Drawn over the tiles.
    if (_buyResultHighlighter) {
        Engine::Transform& t = _buyResultHighlighter->transform();
        if (t.parent()) t.SetSiblingIndex(t.parent()->childCount() - 1);
    }
}

bool GameShopUI::IsShown() const { return gameObject()->activeInHierarchy(); }

void GameShopUI::Show() {
    gameObject()->SetActive(true);
    // Cleared first, so a second Show without a Hide between doesn't subscribe twice and turn one
    // confirmed tap into two purchases.
    _subscriptions.clear();
    for (ShopItemUI* tile : _shopUiItems)
        _subscriptions.push_back(tile->OnBuyItemClickEvent.Subscribe([this](ShopItemUI* t) { HandleBuyItem(t); }));
    for (ShopCategoryButtonUI* button : _shopCategoryButtons)
        _subscriptions.push_back(button->OnSelectedEvent.Subscribe([this](float y) { HandleCategorySelected(y); }));
}

void GameShopUI::Hide() {
    _subscriptions.clear();
    gameObject()->SetActive(false);
}

void GameShopUI::HandleCategorySelected(float targetY) {
    UI::UISound::Play(UI::UISoundKind::ButtonSelect);
    // Two scrolls running at once would both write the column's position each frame.
    if (_scrollTask) StopTask(_scrollTask);
    _scrollTask = StartTask(ScrollTo(targetY));
}

// Moves the column linearly from its present y to targetY. From 0 to 420 over 0.3 s, the frame at
// 0.15 s has t = 0.5 and sets y to 210. A duration of 0 gives t = 1, so the column jumps to the
// target on the first pass.
Engine::Task GameShopUI::ScrollTo(float targetY) {
    if (!_sectionsParent) co_return;
    if (_sectionsScrollRect) _sectionsScrollRect->StopMovement();
    const float start = _sectionsParent->anchoredPosition().y;
    float timer = 0.0f;
    while (timer <= _scrollToSectionDuration) {
        const float t = _scrollToSectionDuration > 0.0f ? std::clamp(timer / _scrollToSectionDuration, 0.0f, 1.0f) : 1.0f;
        _sectionsParent->SetAnchoredPosition({_sectionsParent->anchoredPosition().x, start + t * (targetY - start)});
        // Unscaled time keeps the scroll moving when the game's time scale is 0.
        timer += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop can end short of the target: at 0.016 s a frame its last pass is at 0.288 s, t =
    // 0.96. This write lands exactly on it.
    _sectionsParent->SetAnchoredPosition({_sectionsParent->anchoredPosition().x, targetY});
}

void GameShopUI::HandleBuyItem(ShopItemUI* tile) {
    if (!tile || !_shopSystem) return;
    Core::Items::ItemData* item = tile->ItemData();
    const ShopItemBuyStatus* status = nullptr;
    const bool ok = _shopSystem->TryBuyItem(item, status);
    if (_buyResultHighlighter) _buyResultHighlighter->HighlightAt(tile->transform().position(), ok);
    std::string message = status ? status->Message() : std::string();
    if (ok) {
        message = status->MessageLocalized.GetLocalizedString(item->Description(), item->ShopItemSetup->Quantity);
        UI::UISound::Play(UI::UISoundKind::RewardEarned);
        if (_buySuccessStatus) _buySuccessStatus->Show(item);
    } else {
        UI::UISound::Play(UI::UISoundKind::ClickError);
        // Lack of coins is passed on as an event and not shown here, so whoever listens must show
        // the message. Other failures go to this view's own toast.
        if (status && status->Code == ShopItemBuyStatusCode::NoCoinsFail) OnBuyFailNoCoinsEvent.Invoke(message);
        else if (_buyFailStatus) _buyFailStatus->ShowMessage(false, message);
    }
    _lastMessage = message;
    Engine::Log::Info("Shop: " + message);
}

}  // namespace Tolvarin::Game::Shop
