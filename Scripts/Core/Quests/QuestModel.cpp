/*
 * Builds a quest's live objectives from its data and saved flags, and turns their completion into
 * quest progress. Each unfinished objective calls back into HandleObjectiveComplete, which ends in
 * ChangeStatus; that call renews the status and the save record together and raises OnProgress.
 * The handlers capture this, so a model must keep its address.
 */
#include "Scripts/Core/Quests/QuestModel.h"

#include "Scripts/Core/Quests/QuestData.h"

namespace Tolvarin::Core::Quests {

QuestModel::QuestModel(const QuestData& data, Persistence::QuestStatusSaveModel saveModel)
    : _data(&data), _saveModel(std::move(saveModel)) {
    // Only the objectives and the live status restart here; the save record still says Completed
    // until the next ChangeStatus.
    const bool restart = data.Recurrence == QuestRecurrenceType::Infinite && _saveModel.Status() == QuestStatus::Completed;
    _status = restart ? QuestStatus::Active : _saveModel.Status();
    const std::vector<bool>& flags = _saveModel.Objectives();
    const std::size_t count = data.ObjectiveCount();
    _objectives.reserve(count);
    _completionHandlers.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Saved flags are matched by position: with 3 objectives and 2 flags, the third starts
        // open, and extra flags are ignored.
        const bool completed = !restart && i < flags.size() && flags[i];
        _objectives.push_back(data.Objective(i).Create(&data, completed));
        if (!completed)
            _completionHandlers[i] = _objectives[i]->OnComplete().Subscribe([this](IQuestObjective& o) { HandleObjectiveComplete(o); });
    }
}

std::unique_ptr<QuestModel> QuestModel::CreateNew(const QuestData& data) {
    Persistence::QuestStatusSaveModel record(data.Id, data.DefaultStatus, std::vector<bool>(data.ObjectiveCount(), false));
    return std::make_unique<QuestModel>(data, std::move(record));
}

void QuestModel::Activate() { ChangeStatus(QuestStatus::Active, CompletedFlags()); }

bool QuestModel::TryFindNextObjective(IQuestObjective*& objective) const {
    objective = nullptr;
    for (const auto& o : _objectives) {
        if (!o->IsCompleted()) {
            objective = o.get();
            return true;
        }
    }
    return false;
}

void QuestModel::ChangeStatus(QuestStatus status, std::vector<bool> objectivesSave) {
    _status = status;
    _saveModel = Persistence::QuestStatusSaveModel(_data->Id, status, std::move(objectivesSave));
    // Raised last, so listeners find the new status and record in place.
    _onProgress.Invoke(*this);
}

std::vector<bool> QuestModel::CompletedFlags() const {
    std::vector<bool> flags;
    flags.reserve(_objectives.size());
    for (const auto& o : _objectives) flags.push_back(o->IsCompleted());
    return flags;
}

void QuestModel::HandleObjectiveComplete(IQuestObjective& objective) {
    for (std::size_t i = 0; i < _objectives.size(); ++i) {
        if (_objectives[i].get() == &objective) _completionHandlers[i].Reset();
    }
    if (_status == QuestStatus::Completed) return;
    // With three objectives, finishing the first saves true, false, false and keeps the status;
    // then finishing the third completes the second as well and saves all true.
    if (_objectives.empty() || !_objectives.back()->IsCompleted()) {
        ChangeStatus(_status, CompletedFlags());
        return;
    }
    // The last objective done completes the quest, whatever the others: detach every
    // handler first so completing the rest does not re-enter, then change once.
    for (auto& handler : _completionHandlers) handler.Reset();
    for (auto& o : _objectives) {
        if (!o->IsCompleted()) o->Complete();
    }
    ChangeStatus(QuestStatus::Completed, std::vector<bool>(_objectives.size(), true));
}

}  // namespace Tolvarin::Core::Quests
