/*
 * Shows a pack's card and key count, and passes the pack to subscribers when claim is clicked.
 */
#include "Scripts/Game/UI/Chests/ShopSpecialPackUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Packs/ShopPackData.h"
#include "Scripts/Game/UI/Chests/SpecialPackViewUI.h"

namespace Tolvarin::Game::UI {

// A null pack leaves the card and label as they were; the claim button still appears, but its
// clicks raise no event.
void ShopSpecialPackUI::Init(const Core::Shop::ShopPackData* pack) {
    _pack = pack;
    if (_view && pack) _view->Init(*pack);
    if (_keyCountLabel && pack) _keyCountLabel->SetText(KeyCountText(pack->KeysCount));
    if (_claimBtn) _claimBtn->gameObject()->SetActive(true);
}

void ShopSpecialPackUI::OnEnable() {
    if (_claimBtn)
        _claim = _claimBtn->onClick.Subscribe([this] {
            if (_pack) OnClaimPackEvent.Invoke(_pack);
        });
}

void ShopSpecialPackUI::OnDisable() { _claim.Reset(); }

}  // namespace Tolvarin::Game::UI
