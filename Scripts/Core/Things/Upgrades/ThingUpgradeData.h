// One level of an upgradable thing ("Items/Upgrades/<Thing>/<Level>.json"): its name,
// description, icon, the model it shows and what it costs to leave it.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Worlds { class ItemModelData; }

namespace Tolvarin::Core::Things {

class ThingUpgradeData : public Engine::DataAsset {
public:
    Engine::LocalizedString NameLocalized;
    Engine::LocalizedString DescriptionLocalized;
    // The level's look; the collision model defaults to it.
    const Worlds::ItemModelData* Model = nullptr;
    const Worlds::ItemModelData* ColliderModel = nullptr;
    std::string Icon;  // sprite path under Assets/
    // The cost of leaving this level, each item once; none: the level cannot be left.
    std::vector<ItemAmount> Items;

    std::string Name() const { return NameLocalized.GetLocalizedString(); }
    std::string Description() const { return DescriptionLocalized.GetLocalizedString(); }

    void Read(const Engine::AssetReader& r) override;

    // The level at an asset path; null (logged once per path) when it cannot be read.
    static const ThingUpgradeData* Load(const std::string& path);
};

}  // namespace Tolvarin::Core::Things
