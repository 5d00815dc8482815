// The balance labels of the account (coins with the coin icon, keys with the key
// icon) and the floating "+ n" / "- n" popups that each change of them leaves.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::Shop {

class IShopAccount;

class ShopCoinsChangePopupUI : public Engine::Component {
public:
    Engine::CanvasGroup* _panel = nullptr;
    Engine::Text* _valueLabel = nullptr;
    glm::vec4 _addCoinsColor{0.55f, 0.9f, 0.45f, 1.0f};
    glm::vec4 _removeCoinsColor{0.95f, 0.4f, 0.32f, 1.0f};
    glm::vec2 _offset{0.0f, -50.0f};
    float _duration = 1.0f;
    int _debugValue = 20;

    void Init(int changeValue);
    void DebugPop() { Init(_debugValue); }
};

using ShopCoinsChangePopupTemplate = std::function<ShopCoinsChangePopupUI*(Engine::RectTransform* parent)>;

// One balance label; the coin and key views differ only in which currency they follow.
class AccountBalanceViewUI : public Engine::Component {
public:
    Engine::Text* _valueLabel = nullptr;
    Engine::RectTransform* _popupsParent = nullptr;
    ShopCoinsChangePopupTemplate _popupTemplate;
    // Without one, the hub's account.
    IShopAccount* _account = nullptr;

    const std::string& ShownText() const { return _shown; }

protected:
    void OnEnable() override;
    void OnDisable() override { _changed.Reset(); }

    virtual int Value(IShopAccount& account) const = 0;
    virtual Engine::Event<int>& Changed(IShopAccount& account) const = 0;
    // "<sprite=1> {0}" for coins, "<sprite=0> {0}" for keys.
    virtual const char* LabelFormat() const = 0;

private:
    IShopAccount* Account() const;
    void WriteLabel();
    void HandleChange(int change);

    Engine::Subscription _changed;
    std::string _shown;
};

class AccountCoinViewUI : public AccountBalanceViewUI {
protected:
    int Value(IShopAccount& account) const override;
    Engine::Event<int>& Changed(IShopAccount& account) const override;
    const char* LabelFormat() const override { return "<sprite=1> {0}"; }
};

class AccountKeyViewUI : public AccountBalanceViewUI {
protected:
    int Value(IShopAccount& account) const override;
    Engine::Event<int>& Changed(IShopAccount& account) const override;
    const char* LabelFormat() const override { return "<sprite=0> {0}"; }
};

}  // namespace Tolvarin::Game::Shop
