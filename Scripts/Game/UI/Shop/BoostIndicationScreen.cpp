/*
 * Places the fly and dig boost indicators over the matching controls of the current input layout.
 * Init ties each indicator to its boost's model and leaves it hidden; separately, every input UI
 * change makes the screen copy the new controls' placement onto the indicators.
 */
#include "Scripts/Game/UI/Shop/BoostIndicationScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Shop/ShopBoostData.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"
#include "Scripts/Game/Shop/Creative/BoostModel.h"
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"
#include "Scripts/Game/UI/Shop/ShopBuyResultStatusUI.h"
#include "Scripts/Player/Inputs/InputUI.h"

namespace Tolvarin::Game::Shop {

void BoostIndicatorUI::Init(const Creative::BoostModel* model) {
    _boost = model;
    if (_fillImage) _fillImage->SetFillAmount(1.0f);
    gameObject()->SetActive(false);
}

void BoostIndicatorUI::SetTransform(Engine::RectTransform* other) {
    if (!_rectTransform || !other) return;
    _rectTransform->SetAnchorMin(other->anchorMin());
    _rectTransform->SetAnchorMax(other->anchorMax());
    _rectTransform->transform().SetPosition(other->transform().position());
    // Scaled from the other control's size, not from its own, so repeated calls do not accumulate:
    // at a multiplier of 1.5, 100 by 80 gives 150 by 120 each time.
    _rectTransform->SetSizeDelta(other->sizeDelta() * _sizeMultiplier);
}

void BoostIndicatorUI::OnDisable() {
    // The toast drops it unless it is showing.
    if (_resultStatus && !_message.IsEmpty()) _resultStatus->ShowMessage(false, _message.GetLocalizedString());
}

void BoostIndicationScreen::Awake() {
    if (_inputScreen)
        _inputChanged = _inputScreen->OnInputUIChangedEvent.Subscribe([this](Player::Inputs::IInputUI* ui) { HandleInputUIChanged(ui); });
}

void BoostIndicationScreen::Init(Creative::CreativeBoostSystem* boostSystem) {
    if (!boostSystem) return;
    for (IShopBoost* boost : boostSystem->Boosts()) {
        const auto type = boost->Model().Data().Type;
        // The indicator keeps a pointer to the model, so the boost has to outlive that use. Other
        // boost types are skipped, and a second boost of the same type replaces the first.
        if (type == Core::Shop::ShopBoostType::Fly && _flyBoostIndicator) _flyBoostIndicator->Init(&boost->Model());
        else if (type == Core::Shop::ShopBoostType::DigFast && _digBoostIndicator) _digBoostIndicator->Init(&boost->Model());
    }
}

void BoostIndicationScreen::HandleInputUIChanged(Player::Inputs::IInputUI* inputUi) {
    auto* set = dynamic_cast<Player::Inputs::InputUI*>(inputUi);
    // Null or another kind of input UI leaves the indicators where they were.
    if (!set) return;
    if (_flyBoostIndicator) _flyBoostIndicator->SetTransform(set->FlyToggle());
    if (_digBoostIndicator) _digBoostIndicator->SetTransform(set->Hand());
}

}  // namespace Tolvarin::Game::Shop
