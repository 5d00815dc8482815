/*
 * Plays the two effects that follow a purchase: a coloured image over the tile and the item-added
 * panel. Each class keeps the handle of its running effect, stops it before starting the next and
 * again when disabled, so at most one effect drives the alpha at a time. Both run fade in, stay,
 * fade out, which with the default durations takes 0.5 + 2 + 0.5 = 3 seconds.
 */
#include "Scripts/Game/UI/Shop/ShopBuyFeedbackUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Shop/ShopItemSetupData.h"
#include "Scripts/Core/Utils/DefaultEffect.h"

namespace Tolvarin::Game::Shop {

using Core::Utils::DefaultEffect;

void ShopBuyResultHighlighter::Show(bool shouldShow) {
    if (_visual) _visual->SetEnabled(shouldShow);
}

void ShopBuyResultHighlighter::OnDisable() {
    if (_effect) StopTask(_effect);
    _effect = {};
}

void ShopBuyResultHighlighter::HighlightAt(glm::vec3 position, bool isSuccess) {
    transform().SetPosition(position);
    if (!_visual) return;
    // Only the colour's rgb is used; alpha starts at 0 for Run to fade in, whatever alpha the
    // colour field holds.
    _visual->SetColor(glm::vec4(glm::vec3(isSuccess ? _successColor : _failColor), 0.0f));
    _visual->SetEnabled(true);
    if (_effect) StopTask(_effect);
    _effect = StartTask(Run());
}

Engine::Task ShopBuyResultHighlighter::Run() {
    co_await DefaultEffect::FadeGraphic(_visual, _fadeInDuration, 1.0f);
    co_await Engine::WaitForSeconds{_stayDuration};
    co_await DefaultEffect::FadeGraphic(_visual, _fadeOutDuration, 0.0f);
    // After the fade the image is switched off as well, back to the state OnEnable sets.
    _visual->SetEnabled(false);
}

void ShopBuySuccessStatusUI::OnEnable() {
    if (_itemAddedPanel) _itemAddedPanel->SetAlpha(0.0f);
}

void ShopBuySuccessStatusUI::OnDisable() {
    if (_effect) StopTask(_effect);
    _effect = {};
    // Stopping the effect midway would leave the panel at whatever alpha it had reached.
    if (_itemAddedPanel) _itemAddedPanel->SetAlpha(0.0f);
}

void ShopBuySuccessStatusUI::Show(const Core::Items::ItemData* itemData) {
    // While inactive the call is ignored, before any label changes.
    if (!itemData || !isActiveAndEnabled()) return;
    if (_effect) StopTask(_effect);
    if (_itemNameLabel) _itemNameLabel->SetText(itemData->Description());
    if (_itemIcon) _itemIcon->SetSprite(DudeInventory::ItemIcon(itemData));
    // An item without shop setup is shown as a single one, "x1", as on its tile.
    if (_itemQuantityLabel)
        _itemQuantityLabel->SetText(Engine::Format("x{0}", itemData->ShopItemSetup ? itemData->ShopItemSetup->Quantity : 1));
    if (_itemAddedPanel) _itemAddedPanel->SetAlpha(0.0f);
    _effect = StartTask(Run());
}

Engine::Task ShopBuySuccessStatusUI::Run() {
    co_await DefaultEffect::FadeCanvasGroup(_itemAddedPanel, _fadeInDuration, 1.0f);
    co_await Engine::WaitForSeconds{_stayDuration};
    co_await DefaultEffect::FadeCanvasGroup(_itemAddedPanel, _fadeOutDuration, 0.0f);
}

}  // namespace Tolvarin::Game::Shop
