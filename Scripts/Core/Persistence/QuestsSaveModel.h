// The quest record: each quest's status and objectives, the quest shown in the
// tracker, and how far the boat has been upgraded.
#pragma once

#include <vector>

#include "Engine/Serialization/ObjectSerializer.h"
#include "Scripts/Core/Persistence/ISavableModel.h"
#include "Scripts/Core/Persistence/SaveEnums.h"

namespace Tolvarin::Core::Persistence {

// One quest's entry in the record. The id is set at construction and has no setter, while status
// and objectives can change later.
class QuestStatusSaveModel {
public:
    QuestStatusSaveModel() = default;
    QuestStatusSaveModel(int questId, Quests::QuestStatus status, std::vector<bool> objectives)
        : _questId(questId), _status(status), _objectives(std::move(objectives)) {}

    int QuestId() const { return _questId; }
    Quests::QuestStatus Status() const { return _status; }
    const std::vector<bool>& Objectives() const { return _objectives; }
    // Replaces the whole objective list along with the status; nothing is merged, so the caller
    // passes the finished objectives too, not just the changed ones.
    void UpdateStatus(Quests::QuestStatus status, std::vector<bool> objectives) {
        _status = status;
        _objectives = std::move(objectives);
    }

private:
    // The serializer's class map reads and writes the private fields directly, without going
    // through the methods above.
    friend struct Engine::Serialization::ClassMap<QuestStatusSaveModel>;
    int _questId = 0;
    Quests::QuestStatus _status = Quests::QuestStatus::Unknown;
    std::vector<bool> _objectives;
};

class QuestsSaveModel : public ISavableModel {
public:
    QuestsSaveModel() = default;
    // Leaves the boat progress at Default; it has to be set separately through
    // UpdateIslandDiscovery.
    QuestsSaveModel(std::vector<QuestStatusSaveModel> statuses, int markedQuestId)
        : _markedQuestId(markedQuestId), _statuses(std::move(statuses)) {}

    int MarkedQuestId() const { return _markedQuestId; }
    Worlds::IslandDiscoveryType IslandDiscoveryType() const { return _islandDiscoveryType; }
    const std::vector<QuestStatusSaveModel>& Statuses() const { return _statuses; }
    std::vector<QuestStatusSaveModel>& Statuses() { return _statuses; }

    // Replaces the quests and the marked quest but keeps the boat progress, so refreshing the
    // quests does not reset it.
    void Set(std::vector<QuestStatusSaveModel> statuses, int markedQuestId) {
        _statuses = std::move(statuses);
        _markedQuestId = markedQuestId;
    }
    // Assigns without comparing, so a lower stage also replaces a higher one.
    void UpdateIslandDiscovery(Worlds::IslandDiscoveryType discoveryType) { _islandDiscoveryType = discoveryType; }

    // A discovery change is worth writing even before any quest has a status.
    bool HasData() const override {
        // Relies on Default being the lowest stage: Raft is 1 and 1 > 0 counts as data. A marked
        // quest alone does not count, so with no statuses and Default the result is false whatever
        // the marked id is.
        return !_statuses.empty() || _islandDiscoveryType > Worlds::IslandDiscoveryType::Default;
    }

private:
    friend struct Engine::Serialization::ClassMap<QuestsSaveModel>;
    int _markedQuestId = 0;
    Worlds::IslandDiscoveryType _islandDiscoveryType = Worlds::IslandDiscoveryType::Default;
    std::vector<QuestStatusSaveModel> _statuses;
};

}  // namespace Tolvarin::Core::Persistence
