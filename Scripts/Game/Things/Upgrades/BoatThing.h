// The boat: a placed thing whose level is the island discovery level (wreck, raft,
// raft with sail, boat), each with its own look. Using it opens the travel map; it
// is where the player comes back after a fall or a defeat on this island.
#pragma once

#include <cstdint>

#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"

namespace Engine { class Transform; }

namespace Tolvarin::Game::Things {

class BoatThing : public Core::Things::ThingBase, public Core::Things::IUpgradable {
public:
    static constexpr std::uint8_t RAFT_REPAIRED_STATUS = 1;

    // Editor-set: where the player respawns.
    Engine::Transform* _spawnPoint = nullptr;

    bool IsRepaired() const { return ThingBase::Status >= RAFT_REPAIRED_STATUS; }
    // Moves to level s; refused past the last level, or at the current one unless forced.
    bool SetLevel(std::uint8_t level, bool force);

    // IUpgradable (its level is the saved status)
    const Core::Items::ThingItemData* Data() const override { return ThingBase::Data(); }
    std::uint8_t Status() const override { return ThingBase::Status; }
    bool CanInteract() override { return true; }
    bool CanUpgrade() const override;
    bool Upgrade() override;

    void Interact() override;
    // The discovery level wins over the saved status; then the boat is the respawn point.
    void AfterInit() override;

private:
    int LevelCount() const;
};

}  // namespace Tolvarin::Game::Things
