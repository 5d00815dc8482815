// The coin popup of the survival shop: a close button and a button that asks for a
// rewarded ad paying coins. Its listeners live while it is shown.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine { class Button; }

namespace Tolvarin::Game::UI {

class CoinShopPopup : public Engine::Component {
public:
    Engine::Event<> OnCoinAdRequestEvent;

    Engine::Button* _closeBtn = nullptr;
    Engine::Button* _coinRewardAdButton = nullptr;

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _closeListener = -1, _adListener = -1;
};

}  // namespace Tolvarin::Game::UI
