// The upgrade rules of things for one player: the level a thing is at with what the
// player holds toward leaving it, and the upgrade that spends the cost all at once.
#pragma once

#include "Scripts/Core/Things/Upgrades/ThingUpgradeModel.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Core::Things {

class UpgradeItemSystem {
public:
    explicit UpgradeItemSystem(Players::IDudePlayer* player) : _player(player) {}

    // Level `index` of the thing; none (with a warning) when the thing has upgrades
    // but not that one, or when the level's asset cannot be read.
    const ThingUpgradeData* GetUpgrade(const IUpgradable& upgradable, int index) const;
    // A new snapshot; an empty one (CanUpgrade false) when the level is missing.
    ThingUpgradeModel GetCurrentUpgrade(IUpgradable& upgradable) const;
    // Spends the current level's cost and moves the thing up; nothing is taken when
    // the thing cannot move up or the player lacks an item.
    bool TryUpgrade(const ThingUpgradeModel& model);

    // Successful upgrades since this system was made (the snapshot's "upgrades").
    int UpgradesDone() const { return _upgradesDone; }

private:
    Players::IDudePlayer* _player;
    int _upgradesDone = 0;
};

}  // namespace Tolvarin::Core::Things
