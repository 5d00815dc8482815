/*
 * Fills a pack card with its name, chest icon, key price and one small view per item, and toggles
 * the frame that marks it as selected. The key text helper is shared with the claimable pack
 * entry, so both show prices alike.
 */
#include "Scripts/Game/UI/Chests/SpecialPackViewUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Packs/ShopPackData.h"
#include "Scripts/Game/UI/Chests/ItemAmountUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI {

// Only the indexed placeholder is replaced: 3 gives x3 followed by the sprite tag, which stays in
// the text for the label to draw.
std::string KeyCountText(int keys) { return Engine::FormatIndexed("x{0}<sprite=0>", {std::to_string(keys)}); }

void SpecialPackViewUI::Init(const Core::Shop::ShopPackData& pack) {
    if (_nameLabel) _nameLabel->SetText(pack.DisplayName());
    if (_icon) _icon->SetSprite(UIStyleData::Sprite({pack.ChestIcon, glm::vec4(0.0f)}));
    if (_keyCountLabel) _keyCountLabel->SetText(KeyCountText(pack.KeysCount));
    if (!_itemsParent || !_itemUiTemplate) return;
    // Every item the pack may give, whatever its chance.
    for (const auto& entry : pack.Items) {
        // Skipped because the view below reads the item's description and icon, which an empty
        // entry may lack.
        if (entry.ItemAmount.IsEmpty()) continue;
        if (ItemAmountUI* view = _itemUiTemplate(_itemsParent))
            view->Show(entry.ItemAmount.Item->Description(), DudeInventory::ItemIcon(entry.ItemAmount.Item), entry.ItemAmount.Quantity);
    }
}

void SpecialPackViewUI::ShowFrame(bool isVisible) {
    if (_frame) _frame->SetActive(isVisible);
}

// A card without a frame object reports false.
bool SpecialPackViewUI::FrameShown() const { return _frame && _frame->activeSelf(); }

}  // namespace Tolvarin::Game::UI
