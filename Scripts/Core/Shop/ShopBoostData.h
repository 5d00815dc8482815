// The creative boosts as authored: which ability each switches on, its picture,
// name and description ("Boosts/AllBoosts.json").
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"

namespace Tolvarin::Core::Shop {

enum class ShopBoostType : int { Fly = 0, DigFast = 1 };

const char* ToString(ShopBoostType type);

struct ShopBoostData {
    static constexpr const char* BOOST_PREFIX = "boost";

    ShopBoostType Type = ShopBoostType::Fly;
    std::string Icon;  // sprite path under Assets/
    // Authored length in seconds; the boosts are unlimited and never read it.
    int Duration = 300;
    Engine::LocalizedString _name;
    Engine::LocalizedString _description;

    std::string Name() const { return _name.GetLocalizedString(); }
    std::string Description() const { return _description.GetLocalizedString(); }
    // "boost_Fly", "boost_DigFast": the boost's name in the log.
    std::string PrefName() const;

    void Read(const Engine::AssetReader& r);
};

class AllBoostsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Boosts/AllBoosts.json";

    std::vector<ShopBoostData> Items;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Shop
