/*
 * Works out what a thing needs to leave its level and carries the upgrade out. GetCurrentUpgrade
 * takes a snapshot of both levels and the held counts; TryUpgrade later receives that snapshot,
 * checks it against the thing again, spends the cost and only then changes the level. Both find
 * levels through GetUpgrade, where null stands for a level that cannot be had.
 */
#include "Scripts/Core/Things/Upgrades/UpgradeItemSystem.h"

#include <map>
#include <span>

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Things {

namespace {

std::string NameOf(const IUpgradable& upgradable) {
    const Items::ThingItemData* data = upgradable.Data();
    return data ? data->Name : std::string("(no definition)");
}

}  // namespace

// The index is an int so that the step after level 255 asks for 256 and is found missing, where a
// byte would wrap round to level 0.
const ThingUpgradeData* UpgradeItemSystem::GetUpgrade(const IUpgradable& upgradable, int index) const {
    const Items::ThingItemData* data = upgradable.Data();
    if (!data || data->Upgrades.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(data->Upgrades.size())) {
        Engine::Log::Warning(Engine::Format("Missing upgrade status id {0} for {1}", index, data->Name));
        return nullptr;
    }
    return ThingUpgradeData::Load(data->Upgrades[static_cast<std::size_t>(index)]);
}

ThingUpgradeModel UpgradeItemSystem::GetCurrentUpgrade(IUpgradable& upgradable) const {
    ThingUpgradeModel model;
    model.Upgradable = &upgradable;
    model.CurrentUpgrade = GetUpgrade(upgradable, upgradable.Status());
    // A missing level reads as nothing to show and nothing to upgrade.
    if (!model.CurrentUpgrade) return model;

    // Filled in the order of model.Items, because the held counts are matched back by position
    // alone.
    std::vector<std::uint16_t> ids;
    for (const ItemAmount& cost : model.CurrentUpgrade->Items) {
        model.Items.emplace_back(cost.Item, cost.Quantity, 0);
        ids.push_back(cost.Item->Id);
    }
    // Without a player the held counts stay 0, so a level with a cost reads as not affordable.
    if (_player && !ids.empty()) {
        std::vector<ItemQuantity> held;
        _player->FindInventoryItemsQuantity(std::span<const std::uint16_t>(ids), held);
        for (std::size_t i = 0; i < model.Items.size() && i < held.size(); ++i) model.Items[i].SetAvailableQuantity(held[i].Quantity);
    }
    // The last level has no next one: the warning says so, as for any missing level.
    model.UpgradeTo = GetUpgrade(upgradable, upgradable.Status() + 1);
    return model;
}

// The snapshot's level is compared with the present one by pointer, which relies on Load giving
// the same object for the same path. A snapshot used twice is refused once Status leads to another
// level.
bool UpgradeItemSystem::TryUpgrade(const ThingUpgradeModel& model) {
    if (!model.Upgradable) {
        Engine::Log::Warning("Failed to upgrade item: no upgradable");
        return false;
    }
    IUpgradable& upgradable = *model.Upgradable;
    const std::string name = NameOf(upgradable);
    Engine::Log::Info("Upgrading thing " + name);
    // Refused before anything is spent: a thing at its last level, or a snapshot that
    // no longer matches the thing's level, would take the items and stay as it is.
    if (!model.CurrentUpgrade || !model.UpgradeTo || !upgradable.CanUpgrade() ||
        GetUpgrade(upgradable, upgradable.Status()) != model.CurrentUpgrade) {
        Engine::Log::Warning("Upgrade of " + name + " refused: it has no next level from this one");
        return false;
    }
    // Quantities add up per id: entries of 3 and 2 under one id become a single demand for 5.
    std::map<std::uint16_t, int> cost;
    for (const ItemAmount& item : model.CurrentUpgrade->Items) cost[item.Item->Id] += item.Quantity;
    // An empty cost is refused here too, since it marks a level that cannot be left.
    if (cost.empty() || !_player || !_player->TrySpendInventoryItems(cost)) {
        Engine::Log::Warning("Spend items to upgrade " + name + " failed!");
        return false;
    }
    if (!upgradable.Upgrade()) {
        // Not expected after the checks above; the player gets the items back.
        _player->TryAddItemsToMainInventory(std::span<const ItemAmount>(model.CurrentUpgrade->Items));
        Engine::Log::Error("Upgrade of " + name + " failed after spending; the items were given back");
        return false;
    }
    // Reached only after the level has changed, so the count, sound and event never announce a
    // refused upgrade.
    ++_upgradesDone;
    auto* hub = Game::GameHub::One();
    if (hub && hub->IsInitialized()) hub->Audio().PlayOneShot(&Audio::AudioTracksData::RewardEarned);
    // Looked up apart from the hub above, so the event does not depend on whether the sound was
    // played.
    if (auto* events = Game::GameHub::FindEvents(); events && events->UpgradeItemEvent) events->UpgradeItemEvent->Notify(&upgradable);
    Engine::Log::Info(name + " Upgrade Completed!");
    return true;
}

}  // namespace Tolvarin::Core::Things
