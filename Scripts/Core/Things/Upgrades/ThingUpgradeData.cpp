/*
 * Reads one upgrade level from its asset and checks its cost list on the way in. Load turns a
 * failed read into null and a log line, so callers only test the pointer. Read collects the cost
 * as plain pairs first and moves each into Items once it has been checked.
 */
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"

#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"

namespace Tolvarin::Core::Things {

ENGINE_REGISTER_ASSET(ThingUpgradeData);

namespace {

struct CostEntry {
    const Items::ItemData* Item = nullptr;
    int Quantity = 0;
    void Read(const Engine::AssetReader& r) {
        r.Field("Item", Item);
        r.Field("Quantity", Quantity);
    }
};

}  // namespace

const ThingUpgradeData* ThingUpgradeData::Load(const std::string& path) {
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return nullptr;
    std::string error;
    const ThingUpgradeData* upgrade = assets->TryLoad<ThingUpgradeData>(path, error);
    if (!upgrade) {
        // The set lasts as long as the program, so a path asked for repeatedly logs its first
        // failure only.
        static std::set<std::string> logged;
        if (logged.insert(path).second) Engine::Log::Error("Upgrade level: " + error);
    }
    return upgrade;
}

void ThingUpgradeData::Read(const Engine::AssetReader& r) {
    r.Field("NameLocalized", NameLocalized);
    r.Optional("DescriptionLocalized", DescriptionLocalized);
    r.Optional("Model", Model);
    r.Optional("ColliderModel", ColliderModel);
    if (!ColliderModel) ColliderModel = Model;
    r.Optional("Icon", Icon);
    std::vector<CostEntry> costs;
    r.Optional("Items", costs);
    // Emptied first so that a second read replaces the cost instead of adding to it.
    Items.clear();
    std::set<const Items::ItemData*> seen;
    for (const CostEntry& cost : costs) {
        // The null check has to come first, because the messages below read the item's name.
        if (!cost.Item) r.Fail("Items", "names no item");
        if (cost.Quantity <= 0) r.Fail("Items", "needs a quantity above 0 for " + cost.Item->Name);
        // The cost is spent as a map by item id: a repeated item would be counted once.
        if (!seen.insert(cost.Item).second) r.Fail("Items", "lists " + cost.Item->Name + " twice");
        Items.emplace_back(cost.Item, cost.Quantity);
    }
}

}  // namespace Tolvarin::Core::Things
