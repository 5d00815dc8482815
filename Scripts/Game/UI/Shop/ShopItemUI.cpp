/*
 * Shows one item for sale and guards its purchase with a second tap. The tile buys nothing itself:
 * the confirming tap raises OnBuyItemClickEvent with the tile, and the subscriber does the
 * purchase. _isWaitingForConfirmation and the confirm visual change together, so what the player
 * sees matches what the next tap does.
 */
#include "Scripts/Game/UI/Shop/ShopItemUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Shop/ShopItemSetupData.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::Shop {

void ShopItemUI::Init(Core::Items::ItemData* data, Core::Worlds::Data::GameMode gameMode) {
    _itemData = data;
    // A null item leaves the tile unfilled, and HandleBuyClick then raises no event for it.
    if (!data) return;
    // Named by its item, so tests and scripted sessions can find the tile.
    gameObject()->SetName("ShopItem " + data->Name);
    if (_nameLabel) _nameLabel->SetText(data->Description());
    if (_icon) _icon->SetSprite(DudeInventory::ItemIcon(data));
    const auto* setup = data->ShopItemSetup;
    if (_quantityLabel) _quantityLabel->SetText(Engine::Format("x{0}", setup ? setup->Quantity : 1));
    // Inline sprite 1 is the coin.
    if (_priceLabel) _priceLabel->SetText(Engine::Format("{0}<sprite=1>", setup ? setup->GetCost(gameMode) : 0));
}

void ShopItemUI::OnEnable() {
    // A tile closed while waiting for its second tap must not open again one tap away from a
    // purchase.
    CancelConfirmation();
    if (_buyButton) _listener = _buyButton->onClick.AddListener([this] { HandleBuyClick(); });
}

void ShopItemUI::OnDisable() {
    if (_buyButton && _listener >= 0) _buyButton->onClick.RemoveListener(_listener);
    _listener = -1;
}

void ShopItemUI::OnDeselect(Engine::BaseEventData&) { CancelConfirmation(); }

void ShopItemUI::CancelConfirmation() {
    if (_buyConfirmVisual) _buyConfirmVisual->SetActive(false);
    _isWaitingForConfirmation = false;
}

void ShopItemUI::HandleBuyClick() {
    if (!_isWaitingForConfirmation) {
        UI::UISound::Play(UI::UISoundKind::ButtonSelect);
        if (_buyConfirmVisual) _buyConfirmVisual->SetActive(true);
        _isWaitingForConfirmation = true;
        return;
    }
    if (_itemData) OnBuyItemClickEvent.Invoke(this);
    // Runs whether or not the purchase went through, so the next one needs two taps again.
    CancelConfirmation();
}

}  // namespace Tolvarin::Game::Shop
