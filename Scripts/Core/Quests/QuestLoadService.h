// Access to the quest save record: the quests' statuses, the tracked quest and the
// island discovery level (how far the boat has been upgraded). Owned by the survival
// world state; the record is read once and cached.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Core/Persistence/IPersistence.h"
#include "Scripts/Core/Persistence/QuestsSaveModel.h"

namespace Tolvarin::Core::Quests {

class QuestLoadService {
public:
    using Store = Persistence::IPersistence<Persistence::QuestsSaveModel>;

    // store may be null (no storage): nothing is read or written.
    explicit QuestLoadService(Store* store = nullptr) : _store(store) {}

    // The initial discovery level: Raft for an island, Default for the tutorial.
    void Init(Worlds::IslandDiscoveryType discoveryType);
    // The cached record; read once, with entries out of range dropped (logged).
    Persistence::QuestsSaveModel& Load();
    void Save(std::vector<Persistence::QuestStatusSaveModel> savedQuests, int trackedQuestId);
    // A new game: forgets the cached record; writes nothing.
    void ClearSave();
    Worlds::IslandDiscoveryType GetIslandDiscoveryType() const;
    void UpdateIslandDiscovery(std::uint8_t boatStatus);

private:
    static Persistence::QuestsSaveModel Validated(Persistence::QuestsSaveModel record);
    void Write();

    Store* _store;
    std::optional<Persistence::QuestsSaveModel> _saveModel;
    Worlds::IslandDiscoveryType _initialDiscoveryType = Worlds::IslandDiscoveryType::Default;
};

}  // namespace Tolvarin::Core::Quests
