/*
 * Fills a category's section with tiles and ties its button to that section.
 * ShopCategorySectionUI::Init returns the tiles it made, for the caller to keep and subscribe to.
 * A click on the button raises OnSelectedEvent with the section's offset, which the listener uses
 * as the column's scroll target.
 */
#include "Scripts/Game/UI/Shop/ShopCategoryUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Shop/ShopCategoryData.h"
#include "Scripts/Game/Shop/ShopCategoryModel.h"
#include "Scripts/Game/UI/Shop/ShopItemUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::Shop {

std::vector<ShopItemUI*> ShopCategorySectionUI::Init(const ShopCategoryModel& category, const ShopItemTemplate& itemTemplate) {
    if (_nameLabel && category.CategoryData()) _nameLabel->SetText(category.CategoryData()->Name());
    std::vector<ShopItemUI*> tiles;
    if (!itemTemplate) return tiles;
    for (Core::Items::ItemData* item : category.Items()) {
        ShopItemUI* tile = itemTemplate(_itemsParent);
        if (!tile) continue;
        tile->Init(item, category.GameMode());
        tiles.push_back(tile);
    }
    return tiles;
}

// Sections below the column's top have a negative y, so the sign is flipped: a section at y = -420
// needs the column moved up to 420.
float ShopCategorySectionUI::OffsetY() const { return _rectTransform ? -_rectTransform->anchoredPosition().y : 0.0f; }

void ShopCategoryButtonUI::Init(const Core::Shop::ShopCategoryData* category, ShopCategorySectionUI* sectionUi) {
    _sectionUi = sectionUi;
    if (!category) return;
    gameObject()->SetName("ShopCategory " + category->name());
    // The name is written only when the button has no icon image.
    if (_iconImage) _iconImage->SetSprite(UI::UIStyleData::Sprite({category->Icon, glm::vec4(0.0f)}));
    else if (_nameLabel) _nameLabel->SetText(category->Name());
}

void ShopCategoryButtonUI::Start() {
    // The offset is read at the click and not stored in Init, so it follows later changes of the
    // layout.
    if (_selectButton)
        _selectButton->onClick.AddListener([this] { OnSelectedEvent.Invoke(_sectionUi ? _sectionUi->OffsetY() : 0.0f); });
}

}  // namespace Tolvarin::Game::Shop
