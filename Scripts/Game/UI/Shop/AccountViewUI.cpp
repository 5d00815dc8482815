/*
 * Shows an account balance as a label and floats a short-lived popup for each change. On enabling,
 * the view writes the current balance and subscribes to the account's change event; each event
 * rewrites the label and creates a popup, which animates and destroys itself. The coin and key
 * views supply only the value, event and format.
 */
#include "Scripts/Game/UI/Shop/AccountViewUI.h"

#include <cstdlib>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Core/Task.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/Shop/HubShopAccount.h"
#include "Scripts/Game/Shop/IShopAccount.h"

namespace Tolvarin::Game::Shop {

namespace {

Engine::Task DestroyAfter(Engine::GameObject* object, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Engine::Destroy(object);
}

}  // namespace

void ShopCoinsChangePopupUI::Init(int changeValue) {
    glm::vec2 target;
    if (changeValue < 0) {
        if (_valueLabel) {
            // Widened before abs because the lowest int has no positive counterpart in int:
            // -2147483648 shows as "- 2147483648".
            _valueLabel->SetText(Engine::Format("- {0}", std::abs(static_cast<long long>(changeValue))));
            _valueLabel->SetColor(_removeCoinsColor);
        }
        transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        target = _offset;
    } else {
        // A change of 0 shows as a gain.
        if (_valueLabel) {
            _valueLabel->SetText(Engine::Format("+ {0}", changeValue));
            _valueLabel->SetColor(_addCoinsColor);
        }
        // Gains travel the loss path backwards: with the default offset, +30 rises from (0, -50)
        // to (0, 0), while -30 sinks from (0, 0) to (0, -50).
        transform().SetLocalPosition({_offset.x, _offset.y, 0.0f});
        target = {0.0f, 0.0f};
    }
    if (_panel) _panel->SetAlpha(1.0f);
    Engine::Tweens::MoveLocal(transform(), {target.x, target.y, 0.0f}, _duration);
    if (_panel) Engine::Tweens::Fade(_panel, 0.0f, _duration);
    // The extra 0.2 s lets both tweens end before their target goes: a 1 s popup lives 1.2 s.
    StartTask(DestroyAfter(gameObject(), _duration + 0.2f));
}

IShopAccount* AccountBalanceViewUI::Account() const { return _account ? _account : HubShopAccount(); }

void AccountBalanceViewUI::OnEnable() {
    WriteLabel();
    if (IShopAccount* account = Account()) _changed = Changed(*account).Subscribe([this](int change) { HandleChange(change); });
}

void AccountBalanceViewUI::WriteLabel() {
    IShopAccount* account = Account();
    // With no account the balance reads 0.
    _shown = Engine::Format(LabelFormat(), account ? Value(*account) : 0);
    if (_valueLabel) _valueLabel->SetText(_shown);
}

void AccountBalanceViewUI::HandleChange(int change) {
    // The label is reread from the account, not summed from change, so it cannot drift.
    WriteLabel();
    if (!_popupTemplate) return;
    if (ShopCoinsChangePopupUI* popup = _popupTemplate(_popupsParent)) popup->Init(change);
}

int AccountCoinViewUI::Value(IShopAccount& account) const { return account.Coins(); }
Engine::Event<int>& AccountCoinViewUI::Changed(IShopAccount& account) const { return account.OnCoinsValueChanged(); }
int AccountKeyViewUI::Value(IShopAccount& account) const { return account.Keys(); }
Engine::Event<int>& AccountKeyViewUI::Changed(IShopAccount& account) const { return account.OnKeysValueChanged(); }

}  // namespace Tolvarin::Game::Shop
