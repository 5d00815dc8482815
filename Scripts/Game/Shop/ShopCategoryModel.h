// One section of the shop as the view shows it: the category, its items in
// catalogue order and the mode whose prices the tiles show.
#pragma once

#include <vector>

#include "Scripts/Core/Worlds/Data/GameMode.h"

namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Shop { class ShopCategoryData; }

namespace Tolvarin::Game::Shop {

class ShopCategoryModel {
public:
    ShopCategoryModel(const Core::Shop::ShopCategoryData* categoryData, std::vector<Core::Items::ItemData*> items,
                      Core::Worlds::Data::GameMode gameMode)
        : _categoryData(categoryData), _items(std::move(items)), _gameMode(gameMode) {}

    const Core::Shop::ShopCategoryData* CategoryData() const { return _categoryData; }
    const std::vector<Core::Items::ItemData*>& Items() const { return _items; }
    Core::Worlds::Data::GameMode GameMode() const { return _gameMode; }

private:
    const Core::Shop::ShopCategoryData* _categoryData;
    std::vector<Core::Items::ItemData*> _items;
    Core::Worlds::Data::GameMode _gameMode;
};

}  // namespace Tolvarin::Game::Shop
