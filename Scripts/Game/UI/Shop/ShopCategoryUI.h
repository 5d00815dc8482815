// A category of the shop view: its section in the scrolling column (the name over
// the item tiles) and its button in the category row, which scrolls to the section.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Shop { class ShopCategoryData; }

namespace Tolvarin::Game::Shop {

class ShopCategoryModel;
class ShopItemUI;

// Makes one tile under the given parent.
using ShopItemTemplate = std::function<ShopItemUI*(Engine::RectTransform* parent)>;

class ShopCategorySectionUI : public Engine::Component {
public:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::RectTransform* _itemsParent = nullptr;

    std::vector<ShopItemUI*> Init(const ShopCategoryModel& category, const ShopItemTemplate& itemTemplate);
    // How far the column scrolls to bring this section to the top.
    float OffsetY() const;
};

class ShopCategoryButtonUI : public Engine::Component {
public:
    Engine::Event<float> OnSelectedEvent;

    Engine::Button* _selectButton = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::Image* _iconImage = nullptr;

    void Init(const Core::Shop::ShopCategoryData* category, ShopCategorySectionUI* sectionUi);
    const ShopCategorySectionUI* Section() const { return _sectionUi; }

protected:
    void Start() override;

private:
    ShopCategorySectionUI* _sectionUi = nullptr;
};

}  // namespace Tolvarin::Game::Shop
