/*
 * Opens and closes the coin popup by switching its game object, which in turn runs OnEnable and
 * OnDisable, where the button listeners are attached and removed. The ad button only raises
 * OnCoinAdRequestEvent; it doesn't close the popup, which is left to the subscriber.
 */
#include "Scripts/Game/UI/Shop/CoinShopPopup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void CoinShopPopup::Show() { gameObject()->SetActive(true); }
void CoinShopPopup::Hide() { gameObject()->SetActive(false); }
bool CoinShopPopup::IsShown() const { return gameObject()->activeInHierarchy(); }

void CoinShopPopup::OnEnable() {
    if (_closeBtn)
        _closeListener = _closeBtn->onClick.AddListener([this] {
            UISound::Play(UISoundKind::ButtonClick);
            Hide();
        });
    if (_coinRewardAdButton) _adListener = _coinRewardAdButton->onClick.AddListener([this] { OnCoinAdRequestEvent.Invoke(); });
}

void CoinShopPopup::OnDisable() {
    // An id of -1 means no listener, so a button that was never hooked up is left alone.
    if (_closeBtn && _closeListener >= 0) _closeBtn->onClick.RemoveListener(_closeListener);
    if (_coinRewardAdButton && _adListener >= 0) _coinRewardAdButton->onClick.RemoveListener(_adListener);
    _closeListener = _adListener = -1;
}

}  // namespace Tolvarin::Game::UI
