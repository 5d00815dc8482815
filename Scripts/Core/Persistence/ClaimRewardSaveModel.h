// The reward chests earned and not yet claimed.
#pragma once

#include "Engine/Serialization/ObjectSerializer.h"
#include "Scripts/Core/Persistence/ISavableModel.h"

namespace Tolvarin::Core::Persistence {

class ClaimRewardSaveModel : public ISavableModel {
public:
    ClaimRewardSaveModel() = default;
    explicit ClaimRewardSaveModel(int chestCount) : _chestCount(chestCount) {}

    int ChestCount() const { return _chestCount; }
    void AddClaimRewardChest() { ++_chestCount; }
    void RemoveClaimRewardChest() {
        // At zero the call does nothing, so a surplus removal cannot push the count below zero.
        if (_chestCount > 0) --_chestCount;
    }
    // Zero is a value worth writing: after the last chest is claimed, the save must replace the
    // earlier count in the file.
    bool HasData() const override { return true; }

private:
    friend struct Engine::Serialization::ClassMap<ClaimRewardSaveModel>;
    int _chestCount = 0;
};

}  // namespace Tolvarin::Core::Persistence
