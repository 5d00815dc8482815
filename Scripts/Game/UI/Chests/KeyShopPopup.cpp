/*
 * Builds one card per pack and frames the one that was asked for. Button clicks are heard only
 * while the popup is enabled: close hides it, and the ad button just raises an event, leaving the
 * ad and its reward to the subscriber.
 */
#include "Scripts/Game/UI/Chests/KeyShopPopup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Scripts/Core/Packs/AllPacksData.h"
#include "Scripts/Game/UI/Chests/SpecialPackViewUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

void KeyShopPopup::Init(const Core::Shop::AllPacksData* packsData) {
    _packViews.clear();
    if (!packsData || !_packsParent || !_packViewUiTemplate) return;
    for (const auto& pack : packsData->Items) {
        SpecialPackViewUI* view = _packViewUiTemplate(_packsParent);
        if (!view) continue;
        view->Init(pack);
        view->ShowFrame(false);
        _packViews.push_back(view);
    }
}

void KeyShopPopup::Show() { gameObject()->SetActive(true); }

void KeyShopPopup::Hide() { gameObject()->SetActive(false); }

bool KeyShopPopup::IsShown() const { return gameObject()->activeSelf(); }

void KeyShopPopup::ShowSelected(int packIndex) {
    Show();
    // Sets every frame, which also clears the previous choice. With three cards, index 1 frames
    // the second alone, and -1 or 3 frames none.
    for (std::size_t i = 0; i < _packViews.size(); ++i) _packViews[i]->ShowFrame(static_cast<int>(i) == packIndex);
}

void KeyShopPopup::OnEnable() {
    if (_closeBtn)
        _close = _closeBtn->onClick.Subscribe([this] {
            UISound::Play(UISoundKind::ButtonClick);
            Hide();
        });
    if (_rewardAdButton) _ad = _rewardAdButton->onClick.Subscribe([this] { OnKeyAdRequestEvent.Invoke(); });
}

void KeyShopPopup::OnDisable() {
    _close.Reset();
    _ad.Reset();
}

}  // namespace Tolvarin::Game::UI
