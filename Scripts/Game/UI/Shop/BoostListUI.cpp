/*
 * Builds the boost list: BoostListUI::Init makes one row per boost from the template, and
 * BoostItemUI::Init fills it with that boost's icon and texts. The look shared by all rows is set
 * apart from that, when a row is enabled. Without a template the list stays empty.
 */
#include "Scripts/Game/UI/Shop/BoostListUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Shop/ShopBoostData.h"
#include "Scripts/Game/Shop/Creative/BoostModel.h"
#include "Scripts/Game/Shop/IShopBoost.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::Shop {

void BoostItemUI::Init(IShopBoost* boost) {
    _boost = boost;
    // A null boost leaves the row's icon and texts as the template made them.
    if (!boost) return;
    const Core::Shop::ShopBoostData& data = boost->Model().Data();
    if (_icon) _icon->SetSprite(UI::UIStyleData::Sprite({data.Icon, glm::vec4(0.0f)}));
    if (_nameLabel) _nameLabel->SetText(data.Name());
    if (_descriptionLabel) _descriptionLabel->SetText(data.Description());
}

void BoostItemUI::OnEnable() {
    // Boosts are unlimited: no time left to show and nothing to press.
    if (_durationLabel) _durationLabel->gameObject()->SetActive(false);
    if (_useButton) _useButton->SetInteractable(false);
    if (_statusImage) {
        _statusImage->SetSprite(_infinityIcon);
        _statusImage->SetEnabled(true);
    }
    if (_progressBar) _progressBar->SetFillAmount(1.0f);
}

// Starts a new row list on each call. A boost whose row the template can't make is skipped, so
// Rows() can be shorter than boosts.
void BoostListUI::Init(const std::vector<IShopBoost*>& boosts) {
    _uiItems.clear();
    for (IShopBoost* boost : boosts) {
        BoostItemUI* row = _itemUiTemplate ? _itemUiTemplate(_listParent) : nullptr;
        if (!row) continue;
        row->Init(boost);
        _uiItems.push_back(row);
    }
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void BoostListUI::OnEnable() {
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

}  // namespace Tolvarin::Game::Shop
