// One section of the coin shop: its place in the column, its name and its icon.
#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"

namespace Tolvarin::Core::Shop {

class ShopCategoryData : public Engine::DataAsset {
public:
    // Sections are ordered by it, ascending.
    int OrderId = 0;
    Engine::LocalizedString NameLocalized;
    std::string Icon;  // sprite path under Assets/

    std::string Name() const { return NameLocalized.GetLocalizedString(); }

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Shop
